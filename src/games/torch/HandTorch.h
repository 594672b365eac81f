#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

namespace TorchGame {

/// The burning torch that a hand carries: the marker of one body pointer. Its `firePoint` is what lights torches.
class HandTorch : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* firePoint MEMBER firePoint)

public:
    static inline const QString TemplateName = QStringLiteral("HandTorch");
    static constexpr qreal Tilt = 30;

    using Behaviour::Behaviour;

    /// Centres the marker on the screen point, leaning it outward: to the left on the left half of the screen.
    void MoveTo(QPointF screenPoint, qreal screenWidth);
    /// Where its fire point is, in window pixels.
    QPointF FireScreenPoint() const;

    QPointer<QQuickItem> firePoint;
};

} // namespace TorchGame
