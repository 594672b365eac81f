#pragma once

#include "BluetoothComponent.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/PagedListBase.h"

class BluetoothItem_Smart;

/// The recycling list of the belt scan pop-up. Each row's connection state lives in its model, which the list keeps
/// up to date, so that a row scrolled away and back, or recycled for another belt, shows the right one.
class HeartPop : public PagedListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One belt of the list.
    struct MyListItemModel {
        /// Connected from the start when the service has it connected already.
        MyListItemModel(const QString& address, const QString& name);

        int state = 0; ///< A BluetoothItem_Smart::BluetoothState.
        QString DevcesName;
        QString DevcesAddr;
        /// The row that shows it, while one does.
        QPointer<BluetoothItem_Smart> row;
    };
    using Model = std::shared_ptr<MyListItemModel>;

    Model At(int index) const;
    void AddItem(Model model);
    void InsertItemsAt(int index, const std::vector<Model>& models);
    void RemoveItemsFrom(int index, int count);
    void ResetItems(const std::vector<Model>& models);

    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;

protected:
    void Start() override;

private:
    /// Every model of the address takes the state, and so does its row, if it has one.
    void SetStateOf(const QString& address, int state);
};
Q_DECLARE_METATYPE(HeartPop::Model)

/// One belt of the scan pop-up: a tap connects it, leaving any other belt connected.
class BluetoothItem_Smart : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, blueName)
    UI_FIELD(ObjectState, connectedImg)
    UI_FIELD(ObjectState, connectingImg)

public:
    enum BluetoothState { Normal = 0, Connecting = 1, Connected = 2 };

    void SetInfo(const BluetoothData& data, BluetoothState state, HeartPop::Model model);
    /// Into the row and its model.
    void SetState(BluetoothState state);
    Q_INVOKABLE void OnPointerClick();

    int state = Normal;
    BluetoothData Data;
    HeartPop::Model model;
};

/// The rules of the belt scan pop-up "UIPopup_D02_3": it scans from its start to its end and lists the belts found.
class Pop_D02_3 : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The list, which the layout names.
    REFERENCE(HeartPop, heartPop)
    /// The heading over the list, shown once there is a belt in it.
    UI_FIELD(ObjectState, Title)
    /// Stands in for the list until a belt is found: what the radio is doing, or why it cannot.
    UI_FIELD(TextState, Loading)
    /// The radio cannot search: there is none, or it is off.
    UI_FIELD(ObjectState, noRadio)

public:
    static inline const QString PopupName = QStringLiteral("UIPopup_D02_3");

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFoundDevice(const QString& address, const QString& name);

    bool m_started = false;
};
