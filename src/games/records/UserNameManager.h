#pragma once

#include "platform/engine/Behaviour.h"

#include <QtQml/qqmlregistration.h>

/// The name that the games file a run under: the signed-in user's nickname, read anew at every use. Placed in a
/// scene, it writes the name into its text input when it is made.
class UserNameManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField)

public:
    using Behaviour::Behaviour;

    /// Empty when nobody is signed in.
    static QString UserName();

    QPointer<QQuickItem> inputField;

protected:
    void Awake() override;
};
