/*
 * Converts between world units and pixels, with perspective about the plane's centre.
 */
#include "WallSpace.h"

#include <QQuickItem>

namespace WallSpace {

float ScaleAt(float z)
{
    // The test also keeps the divisor above zero. At depth 6 the size is 6 / 12, a half.
    return Eye + z <= 0 ? 0.f : Eye / (Eye + z);
}

QPointF WorldToPlane(const QQuickItem& plane, QVector3D world)
{
    const qreal scale = ScaleAt(world.z()) * PixelsPerUnit;
    // Item y counts downward: on a 1920 by 1080 plane, world (1, 1, 0) lands at (1180, 320).
    return {plane.width() / 2 + world.x() * scale, plane.height() / 2 - world.y() * scale};
}

std::optional<QVector3D> SkeletonPoint(PointsName name)
{
    const auto found = PointValueManager::points.find(name);
    if (found == PointValueManager::points.end() || !found->second)
        return std::nullopt;
    const QQuickItem* const point = found->second;
    const QPointF local = point->position() + QPointF(point->width(), point->height()) / 2;
    return QVector3D(float(local.x() / PixelsPerUnit), float(local.y() / PixelsPerUnit), 0);
}

} // namespace WallSpace
