#pragma once

#include "platform/engine/Behaviour.h"

/// Keeps its object across scene changes.
class DontDestory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

class ScreenNeverSleep : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Sets whether its object is active when it is created.
class DisableSelf : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool show MEMBER Show)

public:
    bool Show = false;

protected:
    void Awake() override { item()->setVisible(Show); }
};

/// Quits at the first press of the back key.
class VirtualReturnEvent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override;
};

// Markers that a layout may carry. They do nothing.

class PEDestoryTimed : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

class DebugSet : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

class SensitiveInformationShielding : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

class AnimaChange : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};
