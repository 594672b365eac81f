#pragma once

#include "EngineDefine.h"
#include "PoseData.h"
#include "TimeStamps.h"

#include <array>
#include <chrono>

struct DetectBlockRedis;
struct DetectRedis;
struct SSIModel;
struct VideoFeedbackUnitRedis;
struct VideoReplayUnitRedis;

/// From the detector's landmarks and the backend's reference rows to key points and bone angles.
namespace Korvato::EngineUtils {

/// The columns of a row of three values.
inline constexpr int LandmarkX = 0;
inline constexpr int LandmarkY = 1;
inline constexpr int LandmarkPresence = 2;

inline constexpr int HeartReadInterval = 1;  ///< Seconds between readings of the heart rate.
inline constexpr int HeartSaveInterval = 10; ///< Seconds between the readings that are stored.
inline constexpr int HeartDiagramMaxPoints = 300;

/// Whether the answer holds a person.
bool IsValue(const PoseTrackingValue* value);
/// Empty when the answer holds no person.
KeyPoints CvtNativePointToMarkPoints(const PoseTrackingValue* poseTrackingValue, bool flipX, bool flipY);
KeyPoint GetKorvatoPoint(const NormalizedLandmarkList& landmarks, int index, bool flipX, bool flipY);
KeyPoint GetCenterMarkPoint(const KeyPoint& point1, const KeyPoint& point2);
KeyPoint GetJoint(const KeyPoints& points, JointRow joint);

BoneAngles GetBonesAngle(const KeyPoints& points);
BoneAngles GetBonesAngle(const std::vector<std::array<float, 3>>& videoKeyPoint);
QVector2D GetGravityPosition(const KeyPoints& points);
/// The points, moved so that their centre of gravity lies at (0.5, 0.4).
KeyPoints NomriziPhotoSSI(KeyPoints keyPoints);

KeyPoints CvtVideoPoints2PhotoPoints(const std::vector<std::array<float, 3>>& videoKeypoints);
BoneAngles CvtVideoAngle2PhotoAngle(const std::vector<std::array<float, 4>>& videoAngle);

// Look-ups in reference motion. The first hit wins; null when there is none, or no reference motion.
const VideoFeedbackUnitRedis* GetFeedBack(float time, const DetectRedis* detectRedis);
const VideoReplayUnitRedis* GetReplay(float time, const DetectRedis* detectRedis);
const DetectBlockRedis* GetDetectBlockRedis(float time, const DetectRedis* detectRedis);
const SSIModel* GetSSIFromVideoSSI(const DetectRedis* ssiData, const QString& timeKey);
const SSIModel* GetSSIFromVideoSSI(const DetectRedis* ssiData, float time);

/// The folder of poses that a developer captured.
QString SaveDirectory();
/// A time as the count of 100-ns intervals since 1601-01-01 UTC.
qint64 FileTime(std::chrono::system_clock::time_point time);
/// Writes the pose (null: nobody was seen) to a new file there, named by the file time of `now`, and returns its
/// path. Throws, with the file system's reason, when it cannot, and then leaves no file behind.
QString SaveSSI(const PhotoSSIPtr& ssi, const QString& directory = SaveDirectory(),
                std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

} // namespace Korvato::EngineUtils
