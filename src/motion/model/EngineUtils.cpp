/*
 * Turns detector landmarks and stored reference rows into the same KeyPoints and BoneAngles, looks
 * up units of reference motion by time, and saves captured poses. A live answer passes through
 * CvtNativePointToMarkPoints and then GetBonesAngle, while stored pixel rows are scaled first and
 * then take the same path. The look-ups share one search over the blocks and return pointers into
 * the caller's data, so a result lives only as long as that data stays unchanged.
 */
#include "EngineUtils.h"

#include "DetectRedis.h"
#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace Korvato::EngineUtils {

namespace {

/// The detector's landmarks that make each key point.
constexpr auto LandmarksOfKeyPoint =
    std::to_array<JointRow>({0, {11, 12}, 12, 14, 16, 11, 13, 15, 24, 26, 28, 23, 25, 27, 5, 2, 8, 7, 32, 31});
// CvtNativePointToMarkPoints writes one point for each row into a vector of exactly Count entries,
// so a longer table would write past its end.
static_assert(LandmarksOfKeyPoint.size() == KeyPointIndex::Count);

// The picture's y grows downward, so `up` is from.y minus to.y. From (0.5, 0.5), a bone to (0.6,
// 0.4) gives 45, to (0.4, 0.4) gives 135, to (0.4, 0.6) gives 225 and to (0.6, 0.6) gives 315. A
// bone pointing exactly right gives 360.
float Direction(QVector3D from, QVector3D to)
{
    const float right = to.x() - from.x();
    const float up = from.y() - to.y();
    const float length = std::sqrt(right * right + up * up);
    // Written as a negation so that a NaN length also ends here, along with lengths too small to
    // divide by.
    if (!(length >= 8 * std::numeric_limits<float>::denorm_min()))
        return 0;

    // Rounding can push the ratio slightly above 1, where asin would give NaN, hence the cap. The
    // factor turns radians into degrees.
    const float elevation = std::nearbyint(std::asin(std::min(std::abs(up) / length, 1.f)) * 57.29578f);
    if (right < 0)
        return up < 0 ? 180 + elevation : 180 - elevation;
    // 0 is kept for bones that have no direction.
    return up < 0 || elevation == 0 ? 360 - elevation : elevation;
}

template <typename Unit>
const Unit* UnitAt(float time, const std::vector<Unit>& units)
{
    // Both ends are inclusive and the first match wins: with units 0 to 2 and 2 to 4, time 2
    // belongs to the first.
    const auto found = std::ranges::find_if(
        units, [time](const Unit& unit) { return unit.startTime <= time && time <= unit.endTime; });
    return found != units.end() ? &*found : nullptr;
}

/// The first thing that the search finds in a block.
template <typename Search>
std::invoke_result_t<Search, const DetectBlockRedis&> FirstInBlocks(const DetectRedis* motion, Search search)
{
    if (motion) {
        // Blocks are asked in stored order, and a block without a hit passes the search on to the
        // next.
        for (const DetectBlockRedis& block : motion->detectBlockRediss) {
            if (const auto* found = search(block))
                return found;
        }
    }
    return nullptr;
}

} // namespace

bool IsValue(const PoseTrackingValue* value)
{
    return value && value->PoseLandmarkList.size() == PoseLandmarkCount;
}

KeyPoints CvtNativePointToMarkPoints(const PoseTrackingValue* poseTrackingValue, bool flipX, bool flipY)
{
    if (!IsValue(poseTrackingValue))
        return {};
    const auto point = [&](int index) {
        return GetKorvatoPoint(poseTrackingValue->PoseLandmarkList, index, flipX, flipY);
    };
    KeyPoints points(KeyPointIndex::Count);
    // A row with two landmarks yields their midpoint, so key point 1 lies halfway between
    // landmarks 11 and 12.
    std::ranges::transform(LandmarksOfKeyPoint, points.begin(),
                           [&](JointRow row) { return GetCenterMarkPoint(point(row.first), point(row.second)); });
    return points;
}

// A flip mirrors within the 0 to 1 range, so x = 0.3 becomes 0.7. Depth is dropped.
KeyPoint GetKorvatoPoint(const NormalizedLandmarkList& landmarks, int index, bool flipX, bool flipY)
{
    const NormalizedLandmark& landmark = landmarks.at(index);
    return {{flipX ? 1 - landmark.x : landmark.x, flipY ? 1 - landmark.y : landmark.y, 0}, landmark.presence};
}

// The reliability is averaged too: ends with 1 and 0 give 0.5. The result's z is 0.
KeyPoint GetCenterMarkPoint(const KeyPoint& point1, const KeyPoint& point2)
{
    return {QVector3D((point1.Position + point2.Position).toVector2D() / 2),
            (point1.Reliability + point2.Reliability) / 2};
}

KeyPoint GetJoint(const KeyPoints& points, JointRow joint)
{
    return GetCenterMarkPoint(points.at(joint.first), points.at(joint.second));
}

// Each bone runs from one key point to a joint that may lie between two others. Needs a full pose:
// with an empty one, at() throws std::out_of_range.
BoneAngles GetBonesAngle(const KeyPoints& points)
{
    BoneAngles angles(EngineDefine::FullBodyBones.size());
    std::ranges::transform(EngineDefine::FullBodyBones, angles.begin(), [&](BoneRow bone) {
        const KeyPoint& from = points.at(bone.from);
        const KeyPoint to = GetJoint(points, bone.to);
        const KeyPoint middle = GetCenterMarkPoint(from, to);
        return BoneAngle{middle.Position.toVector2D(), Direction(from.Position, to.Position), middle.Reliability};
    });
    return angles;
}

BoneAngles GetBonesAngle(const std::vector<SSIModel::PointRow>& videoKeyPoint)
{
    return GetBonesAngle(CvtVideoPoints2PhotoPoints(videoKeyPoint));
}

// A weighted sum that is not divided by the total weight; an empty pose gives (0, 0).
QVector2D GetGravityPosition(const KeyPoints& points)
{
    QVector2D gravity;
    for (std::size_t i = 0; i < points.size(); ++i)
        gravity += EngineDefine::Weights.at(i) * points[i].Position.toVector2D();
    return gravity;
}

KeyPoints NomriziPhotoSSI(KeyPoints keyPoints)
{
    // All points move by the same offset, so bone directions stay as they are. A centre at (0.6,
    // 0.5) gives a shift of (-0.1, -0.1). The centre lands on the target only if the weights add
    // up to 1.
    const QVector3D shift(QVector2D(0.5f, 0.4f) - GetGravityPosition(keyPoints));
    for (KeyPoint& point : keyPoints)
        point.Position += shift;
    return keyPoints;
}

KeyPoints CvtVideoPoints2PhotoPoints(const std::vector<SSIModel::PointRow>& videoKeypoints)
{
    KeyPoints points(videoKeypoints.size());
    std::ranges::transform(videoKeypoints, points.begin(), [](const SSIModel::PointRow& row) {
        return KeyPoint{{row[LandmarkX] / SSIModel::Width, row[LandmarkY] / SSIModel::Height, 0},
                        row[LandmarkPresence]};
    });
    return points;
}

BoneAngles CvtVideoAngle2PhotoAngle(const std::vector<SSIModel::AngleRow>& videoAngle)
{
    BoneAngles angles;
    angles.reserve(videoAngle.size());
    // A stored row begins with the angle, while BoneAngle begins with the position.
    for (const auto& [angle, reliability, x, y] : videoAngle)
        angles.push_back({{x, y}, angle, reliability});
    return angles;
}

const VideoFeedbackUnitRedis* GetFeedBack(float time, const DetectRedis* detectRedis)
{
    return FirstInBlocks(detectRedis, [time](const DetectBlockRedis& block) { return UnitAt(time, block.feedbacks); });
}

const VideoReplayUnitRedis* GetReplay(float time, const DetectRedis* detectRedis)
{
    return FirstInBlocks(detectRedis, [time](const DetectBlockRedis& block) { return UnitAt(time, block.replays); });
}

// Only the replay units decide; a time covered by nothing but a feedback unit gives null.
const DetectBlockRedis* GetDetectBlockRedis(float time, const DetectRedis* detectRedis)
{
    return FirstInBlocks(
        detectRedis, [time](const DetectBlockRedis& block) { return UnitAt(time, block.replays) ? &block : nullptr; });
}

const SSIModel* GetSSIFromVideoSSI(const DetectRedis* ssiData, const QString& timeKey)
{
    const TimeSpan time = CvtTime2TimeSpan(timeKey);
    return FirstInBlocks(ssiData, [&](const DetectBlockRedis& block) -> const SSIModel* {
        for (const VideoReplayUnitRedis& unit : block.replays) {
            // Find runs only on units whose model spans the time. A unit that spans it but lacks
            // the key does not end the search.
            if (const SSIModel* frame = unit.ssiModel.Spans(time) ? unit.ssiModel.Find(timeKey) : nullptr)
                return frame;
        }
        return nullptr;
    });
}

const SSIModel* GetSSIFromVideoSSI(const DetectRedis* ssiData, float time)
{
    // Keys lie on the 100 ms grid, so 1.26 s is looked up as "00:00:01:300".
    return GetSSIFromVideoSSI(ssiData, CvtTime2StringNormalize(time));
}

QString SaveDirectory()
{
    return QCoreApplication::applicationDirPath() + "/assets/PhotoSSI";
}

qint64 FileTime(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    using Ticks = duration<qint64, std::ratio<1, 10'000'000>>;
    // Both operands are cast to ticks before the subtraction: where the clock counts nanoseconds,
    // the centuries since 1601 would overflow 64 bits. The start of 1970 gives 116444736000000000.
    return (duration_cast<Ticks>(time.time_since_epoch())
            - duration_cast<Ticks>(sys_days(1601y / 1 / 1).time_since_epoch()))
        .count();
}

QString SaveSSI(const PhotoSSIPtr& ssi, const QString& directory, std::chrono::system_clock::time_point now)
{
    if (!QDir().mkpath(directory))
        throw Error("Cannot make the folder " + directory);
    QFile file(QString("%1/PhotoSSI_%2.txt").arg(directory, QString::number(FileTime(now))));
    // A new file only: two captures in one tick must not overwrite each other.
    if (!file.open(QFile::WriteOnly | QFile::NewOnly))
        throw Error(QString("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    const QByteArray text = Json::ToText(ssi);
    // Writes are buffered, so a full disk may show only at the flush.
    if (file.write(text) != text.size() || !file.flush()) {
        // Read before remove(), which can replace the file's error text.
        const QString reason = file.errorString();
        file.remove();
        throw Error(QString("Cannot write %1: %2").arg(file.fileName(), reason));
    }
    return file.fileName();
}

} // namespace Korvato::EngineUtils
