#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

/// Destroys its object when it touches a trigger whose object is named as its own tag.
class GameHand : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tag MEMBER tag)

public:
    using Behaviour::Behaviour;

    QString tag;

protected:
    void Update() override;

private:
    /// Once as it comes into contact with a trigger.
    void OnTriggerEnter(const QQuickItem* other);

    std::vector<QPointer<QQuickItem>> m_touching;
};
