/*
 * Converts between window pixels and world units by going through the plane item's own
 * coordinates, where y runs downward and has to be turned over.
 */
#include "GameWorld.h"

#include <QLineF>
#include <QQuickItem>

namespace GameWorld {

QPointF ScreenToWorld(const QQuickItem& plane, QPointF screenPoint)
{
    const QPointF local = plane.mapFromScene(screenPoint);
    // On a plane 1080 high, a local y of 1000 is 80 pixels above the lower edge, so 10 units.
    return {local.x() / PixelsPerUnit, (plane.height() - local.y()) / PixelsPerUnit};
}

QPointF WorldToScreen(const QQuickItem& plane, QPointF worldPoint)
{
    return plane.mapToScene({worldPoint.x() * PixelsPerUnit, plane.height() - worldPoint.y() * PixelsPerUnit});
}

QPointF CentreOf(const QQuickItem& item, const QQuickItem& plane)
{
    return ScreenToWorld(plane, item.mapToScene(QPointF(item.width(), item.height()) / 2));
}

bool Touches(const QQuickItem& plane, QPointF screenPoint, QPointF worldPoint, qreal radius)
{
    // Measured in world units after the conversion; a point exactly on the radius counts.
    return QLineF(ScreenToWorld(plane, screenPoint), worldPoint).length() <= radius;
}

} // namespace GameWorld
