#pragma once

#include "platform/detector/Landmarks.h"

#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <boost/describe.hpp>

#include <memory>
#include <vector>

namespace Korvato {

/// A point of the body, from 0 to 1 across the unmirrored camera picture, y downward.
struct KeyPoint {
    QVector3D Position;
    float Reliability = 0;

    bool operator==(const KeyPoint&) const = default;
};
BOOST_DESCRIBE_STRUCT(KeyPoint, (), (Position, Reliability))

/// The direction of a bone in whole degrees, counter-clockwise from the right with y upward.
struct BoneAngle {
    QVector2D BonePosition; ///< The bone's midpoint.
    float Angle = 0;        ///< 1 to 360; 0 is undefined.
    float Reliability = 0;

    bool operator==(const BoneAngle&) const = default;
};
BOOST_DESCRIBE_STRUCT(BoneAngle, (), (BonePosition, Angle, Reliability))

/// The 20 points of a pose in the order of KeyPointIndex; empty where there is no pose.
using KeyPoints = std::vector<KeyPoint>;
/// One angle for each row of EngineDefine::FullBodyBones.
using BoneAngles = std::vector<BoneAngle>;

/// The pose of one frame.
struct PhotoSSIData {
    QString strmp; ///< "hh:mm:ss:fff"
    BoneAngles angle;
    QVector2D gravity;
    KeyPoints keypoints;

    float GetTime() const;
};
BOOST_DESCRIBE_STRUCT(PhotoSSIData, (), (strmp, angle, gravity, keypoints))

/// All receivers of a pose share one record. Null where nobody was seen.
using PhotoSSIPtr = std::shared_ptr<PhotoSSIData>;

struct ScoreAndReliability {
    float Score = 0;       ///< 0 to 1.
    float Reliability = 0; ///< Of the user's bone.
};

/// The result of a comparison, one entry for each row of EngineDefine::FullBodyBones.
struct AnglesScore {
    explicit AnglesScore(std::size_t size = 0)
        : scores(size)
    {
    }

    /// The mean score on a scale of 0 to 100.
    float Avg() const;
    QString ToString() const;

    std::vector<ScoreAndReliability> scores;
};

} // namespace Korvato

/// The detector's own answer for one frame. The list is empty when nobody was found.
struct PoseTrackingValue {
    NormalizedLandmarkList PoseLandmarkList;
    Detection PoseDetection;
};

using PoseTrackingValuePtr = std::shared_ptr<const PoseTrackingValue>;
