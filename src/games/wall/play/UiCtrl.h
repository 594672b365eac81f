#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The game's interface objects, hidden while the player is calibrated and shown while the game plays.
class UiCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> uis MEMBER uis)

public:
    using Behaviour::Behaviour;

    static inline QPointer<UiCtrl> ins;

    void HideAll();
    void ShowAll();

    QList<QQuickItem*> uis;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAll(bool shown);
};

} // namespace WallComing
