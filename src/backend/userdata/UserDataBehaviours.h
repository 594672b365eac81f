#pragma once

#include "platform/engine/Behaviour.h"
#include "shell/widgets/Reference.h"

/// Draws its graphic only while the app is not in concise mode.
class AutoSetConciseMode : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The graphic; its own element when none is set. Its own element is made transparent rather than hidden, so that
    /// this behaviour stays active.
    REFERENCE(QQuickItem, img)

protected:
    void Start() override;
    void Update() override;
};

/// Shows the system configuration's motto.
class SetAphorisms : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};
