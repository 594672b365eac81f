#pragma once

#include "PoseData.h"

/// Makes the pose of a frame.
namespace Korvato::CatchEngine {

const BoneAngles& NoneBonesAngle();
const KeyPoints& NoneKeyPoints();

/// Null when there are no points.
PhotoSSIPtr GetPhotoSSI(KeyPoints points, const QString& strmp);
PhotoSSIPtr GetPhotoSSI(KeyPoints points, float strmpSeconds);
/// The pose that is scored when nobody is seen: every bone is undefined.
PhotoSSIPtr GetNonePhotoSSI(const QString& strmp);

} // namespace Korvato::CatchEngine
