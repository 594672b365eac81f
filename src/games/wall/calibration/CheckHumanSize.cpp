#include "CheckHumanSize.h"

namespace WallComing {

std::optional<QVector3D> CheckHumanSize::WorldPosition(PointsName point, float worldUnit)
{
    const auto found = PointValueManager::points.find(point);
    if (found == PointValueManager::points.end() || !found->second)
        return std::nullopt;
    const QQuickItem& item = *found->second;
    const QPointF centre = item.position() + QPointF(item.width(), item.height()) / 2;
    // The skeleton stacks a point nearer the camera above one further away.
    return QVector3D(float(centre.x()), float(-centre.y()), float(-item.z())) / worldUnit;
}

void CheckHumanSize::CalibrationCheck()
{
    const std::optional<QVector3D> head = WorldPosition(PointsName::head, worldUnit);
    const std::optional<QVector3D> hip = WorldPosition(PointsName::middle_hip, worldUnit);
    // Without both points there is nothing to measure, and the status stays as it was.
    if (!head || !hip)
        return;
    humanBodyLength = head->distanceToPoint(*hip);
    const int measured = CheckIsGoodPosition();
    if (measured == nowCalibrationStatus)
        return;
    nowCalibrationStatus = measured;
    emit statusChanged();
    if (calibrationAction)
        calibrationAction(measured);
}

int CheckHumanSize::CheckIsGoodPosition()
{
    if (humanBodyLength < minHumanBodyLength)
        return TooFar;
    if (humanBodyLength > maxHumanBodyLength)
        return TooClose;
    return Right;
}

} // namespace WallComing
