#pragma once

#include "platform/engine/Behaviour.h"

/// Has its layout group, its own object, arrange its children anew at the end of every frame, rather than when Qt
/// next gets to it.
class testRect : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(TestRect)
    Q_PROPERTY(int rebuilds READ rebuilds NOTIFY rebuilt)

public:
    using Behaviour::Behaviour;

    int rebuilds() const { return m_rebuilds; }

signals:
    void rebuilt();

protected:
    void LateUpdate() override;

private:
    int m_rebuilds = 0;
};
