#include "HandTorch.h"

#include <QQuickItem>

namespace TorchGame {

void HandTorch::MoveTo(QPointF screenPoint, qreal screenWidth)
{
    QQuickItem* const self = item();
    if (!self || !self->parentItem())
        return;
    const QPointF at = self->parentItem()->mapFromScene(screenPoint);
    self->setPosition(at - QPointF(self->width(), self->height()) / 2);
    // Turned 30 degrees counter-clockwise on the left half, clockwise on the right; Qt turns clockwise.
    self->setRotation(int(screenPoint.x()) <= int(screenWidth / 2) ? -Tilt : Tilt);
}

QPointF HandTorch::FireScreenPoint() const
{
    const QQuickItem* const point = firePoint ? firePoint.get() : item();
    if (!point)
        return {};
    return point->mapToScene(QPointF(point->width(), point->height()) / 2);
}

} // namespace TorchGame
