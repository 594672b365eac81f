/*
 * Packs key points into a shared pose together with the bone angles and centre of gravity computed
 * from them, or builds a placeholder from default-constructed rows.
 */
#include "CatchEngine.h"

#include "EngineUtils.h"

namespace Korvato::CatchEngine {

const BoneAngles& NoneBonesAngle()
{
    static const BoneAngles angles(EngineDefine::FullBodyBones.size());
    return angles;
}

const KeyPoints& NoneKeyPoints()
{
    static const KeyPoints points(KeyPointIndex::Count);
    return points;
}

PhotoSSIPtr GetPhotoSSI(KeyPoints points, const QString& strmp)
{
    if (points.empty())
        return nullptr;
    // Braced initialisers are evaluated left to right, so the angles and gravity are computed
    // before the points are moved away. Keep the move last.
    return std::make_shared<PhotoSSIData>(PhotoSSIData{strmp, EngineUtils::GetBonesAngle(points),
                                                       EngineUtils::GetGravityPosition(points), std::move(points)});
}

PhotoSSIPtr GetPhotoSSI(KeyPoints points, float strmpSeconds)
{
    return GetPhotoSSI(std::move(points), EngineUtils::CvtTime2String(strmpSeconds));
}

PhotoSSIPtr GetNonePhotoSSI(const QString& strmp)
{
    return std::make_shared<PhotoSSIData>(PhotoSSIData{strmp, NoneBonesAngle(), {}, NoneKeyPoints()});
}

} // namespace Korvato::CatchEngine
