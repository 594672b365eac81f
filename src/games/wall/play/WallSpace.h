#pragma once

#include "motion/skeleton3d/PointValueManager.h"

#include <QPointF>
#include <QVector3D>

#include <optional>

class QQuickItem;

/// Where the wall game measures: world units on the plane where the player stands (z = 0), x to the right and y upward
/// from the centre of the plane item, z away from the player toward the walls. A unit is PixelsPerUnit pixels of the
/// 1920 by 1080 stage on the player's plane, which makes the trunk of a player standing in the box about one unit.
///
/// Every conversion between the stage and the wall world goes through here.
namespace WallSpace {

inline constexpr qreal PixelsPerUnit = 220;
/// How far behind the player's plane the eye is: a wall at depth z is drawn at Eye / (Eye + z) of its size.
inline constexpr float Eye = 6;

/// The drawn size of something at that depth, 1 on the player's plane; 0 at or behind the eye.
float ScaleAt(float z);

/// Where a world point is drawn, in the pixels of the plane item whose centre is the world's origin.
QPointF WorldToPlane(const QQuickItem& plane, QVector3D world);

/// The world position of a point of the user's skeleton, whose object's local origin is the world's origin, in
/// pixels with y upward; none when the skeleton lacks the point.
std::optional<QVector3D> SkeletonPoint(PointsName name);

} // namespace WallSpace
