#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The game's interface objects, hidden while the player is calibrated and shown while the game plays.
class UiCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> uis READ uisList)

public:
    using Behaviour::Behaviour;

    static inline QPointer<UiCtrl> ins;

    void HideAll();
    void ShowAll();

    QQmlListProperty<QQuickItem> uisList() { return {this, &uis}; }

    QList<QQuickItem*> uis;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAll(bool shown);
};

} // namespace WallComing
