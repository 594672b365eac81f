#pragma once

#include "platform/engine/Behaviour.h"

/// Makes its object a trigger: a region that another object touches while their rectangles overlap. Nothing stops at
/// it; what touches it decides what happens.
class Trigger : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// The objects of the active triggers that the object overlaps, itself left out.
    static std::vector<QQuickItem*> Touching(const QQuickItem* object);
};

/// Moves its object down at a steady speed, in stage units a second.
class Fall : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float speed MEMBER m_speed)

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;

private:
    float m_speed = 400;
};
