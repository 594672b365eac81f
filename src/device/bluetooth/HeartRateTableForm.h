#pragma once

#include "BluetoothComponent.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

#include <QQmlComponent>

/// One belt of the list page: its name, and a mark while it is connected.
class BluetoothItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, blueName)
    UI_FIELD(ObjectState, connectImg)

public:
    void SetInfo(const BluetoothData& data, bool isConnected);

    BluetoothData Data;
};

/// The belt list page: scans while it is visible and lists every belt that the scan reports, in order. A belt
/// leads to the connection page.
class HeartRateTableForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// The row template, with a BluetoothItem on its root.
    Q_PROPERTY(QQmlComponent* itemPrefab READ itemPrefab WRITE setItemPrefab NOTIFY itemPrefabChanged)
    /// Where the rows go.
    Q_PROPERTY(QQuickItem* scrollView READ scrollView WRITE setScrollView NOTIFY scrollViewChanged)
    /// Shown while there are no rows: what the radio is doing, or why it cannot.
    UI_FIELD(TextState, sacningText)
    /// The radio cannot search: there is none, or it is off.
    UI_FIELD(ObjectState, noRadio)
    UI_FIELD(ButtonState, HeartHelp)

public:
    /// The dictionary key of what a list of belts says while it is empty.
    static QString ScanningHintKey(const BluetoothComponent& belt);

    int RowCount() const;

    QQmlComponent* itemPrefab() const { return ItemPrefab; }
    void setItemPrefab(QQmlComponent* prefab);
    QQuickItem* scrollView() const { return ScrollView; }
    void setScrollView(QQuickItem* content);

    QPointer<QQmlComponent> ItemPrefab;
    QPointer<QQuickItem> ScrollView;

signals:
    void itemPrefabChanged();
    void scrollViewChanged();

protected:
    void OnUpdate(float elapsed, float realElapsed) override;
    void InternalSetVisible(bool visible) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void OnFoundDevice(const QString& address, const QString& name);
    void ClearRows();

    std::vector<QPointer<QQuickItem>> m_rows;
};
