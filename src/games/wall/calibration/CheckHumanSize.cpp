#include "CheckHumanSize.h"

#include "games/wall/play/WallSpace.h"

namespace WallComing {

void CheckHumanSize::CalibrationCheck()
{
    const std::optional<QVector3D> head = WallSpace::SkeletonPoint(PointsName::head);
    const std::optional<QVector3D> hip = WallSpace::SkeletonPoint(PointsName::middle_hip);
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
