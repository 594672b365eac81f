#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>
#include <QQmlComponent>

class BluetoothComponent;

/// The belt view: scans with the belt service of its own object and shows the last heart rate that it hears of.
/// It lists the belts that the scan reports, but connects none itself.
class BlueUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The last rate, as a whole number; empty until one arrives.
    UI_FIELD(TextState, hart)
    /// What the scan is doing, or why the radio cannot scan.
    UI_FIELD(TextState, scanState)
    /// Opens the app's belt pop-up, whose rows connect through the same service.
    UI_FIELD(ButtonState, pairBelt)
    /// "name (address)" of each named belt that the scan reported, once each.
    OBSERVABLE(QStringList, belts, setBelts)
    /// The row of a found belt, and where rows go; the layout lists the belts itself.
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab)
    Q_PROPERTY(QQuickItem* itemParent MEMBER ItemParent)

public:
    /// Connecting is left to the belt pages.
    Q_INVOKABLE void Connect(QQuickItem* item);

    QPointer<BluetoothComponent> BlueManager;
    QPointer<QQmlComponent> itemPrefab;
    QPointer<QQuickItem> ItemParent;

protected:
    void Start() override;
    void Update() override;
};
