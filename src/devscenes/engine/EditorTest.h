#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

/// Shows its object `go` while it is enabled, and hides it while it is not.
class EditorTest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* go READ go WRITE setGo)

public:
    using Behaviour::Behaviour;

    QQuickItem* go() const { return m_go; }
    void setGo(QQuickItem* go) { m_go = go; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> m_go;
};

// Behaviours that do nothing, kept so that scenes can carry them.

class RotateThis : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;
};

class TestDrawBones : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;
};

class TestEngine : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;
};

class EngineTest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;
};
