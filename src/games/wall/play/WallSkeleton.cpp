/*
 * Collects the bones anew in each LateUpdate from the shared table of skeleton points.
 */
#include "WallSkeleton.h"

#include "motion/skeleton3d/PointValueManager.h"
#include "motion/skeleton3d/SkeletonLines.h"

namespace WallComing {

void WallSkeleton::LateUpdate()
{
    const auto centre = [](int index) -> std::optional<QPointF> {
        const auto found = PointValueManager::points.find(PointsName(index));
        if (found == PointValueManager::points.end() || !found->second)
            return std::nullopt;
        const QQuickItem& point = *found->second;
        // An item's position is its top left corner: a 20 by 20 point at (100, 50) has its centre
        // at (110, 60).
        return point.position() + QPointF(point.width(), point.height()) / 2;
    };
    QList<QPolygonF> bones;
    for (const auto& [from, to] : Tools::DrawLinePoint) {
        const std::optional<QPointF> a = centre(from);
        const std::optional<QPointF> b = centre(to);
        // A bone lacking either end is left out.
        if (a && b)
            bones.append(QPolygonF{*a, *b});
    }
    setBones(QVariant::fromValue(bones));
}

} // namespace WallComing
