#pragma once

#include "platform/engine/Behaviour.h"

/// A service of one scene. It enters itself in the framework's component list when it is created.
class FrameworkComponent : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit FrameworkComponent(QObject* parent = nullptr);
    ~FrameworkComponent() override;

    /// The component of that class in the list, or none.
    static FrameworkComponent* Find(const char* className);

protected:
    friend class BaseComponent;
    /// The scene is ending, but all other components still work: the time to close what depends on them.
    virtual void Shutdown() {}
};

/// Shuts the framework down when its scene ends. Declare it before the other components.
class BaseComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDestroy() override;
};
