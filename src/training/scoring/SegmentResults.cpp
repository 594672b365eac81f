/*
 * Works out how well a segment went from the frames that the scorers put into it. A feedback
 * segment is judged by the mean angle score per bone and by how far the user moved compared with
 * the reference, both of them measured as steps between neighbouring poses. A replay segment is
 * judged by the mean of its frame scores and by the share of reference frames that were scored.
 * Segments are reused through a pool, so Clear has to bring each field back to its empty state,
 * while a clone of a replay segment carries its own times and frame count.
 */
#include "SegmentResults.h"

#include "motion/model/DetectRedis.h"
#include "motion/model/EngineDefine.h"
#include "platform/engine/Log.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace Korvato {

namespace {

constexpr std::size_t BoneCount = EngineDefine::FullBodyBones.size();

/// The key points of a bone: its first point and the one or two of its other end.
std::vector<int> PointsOf(const BoneRow& bone)
{
    std::vector<int> points{bone.from, bone.to.first};
    // A bone whose other end is a single point names it twice; it is taken once, or its movement
    // would count double. From 5 to {7, 7} gives 5 and 7.
    if (bone.to.second != bone.to.first)
        points.push_back(bone.to.second);
    return points;
}

/// A pose where nobody was seen: no points, or every point at the origin and unreliable.
bool IsNobody(const KeyPoints& points)
{
    // all_of is true for an empty list, which is how a pose without points counts as nobody.
    return std::ranges::all_of(points,
                               [](const KeyPoint& point) { return point.Position.isNull() && point.Reliability == 0; });
}

/// From the middle of the hips to the middle of the shoulders; 0 for a pose without them.
float TorsoLength(const KeyPoints& points)
{
    // The size is checked before the fixed indices below are read.
    if (points.size() < KeyPointIndex::Count || IsNobody(points))
        return 0;
    const QVector3D hips = (points[KeyPointIndex::LeftHip].Position + points[KeyPointIndex::RightHip].Position) / 2;
    // Only x and y count; depth is dropped.
    return QVector2D(hips.toVector2D() - points[KeyPointIndex::MidShoulder].Position.toVector2D()).length();
}

/// The reference's size over the user's, from the frames that show both; 1 without such a frame.
float SizeRatio(const std::vector<KeyPoints>& reference, const std::vector<KeyPoints>& user)
{
    float referenceSum = 0, userSum = 0;
    for (std::size_t i = 0; i < std::min(reference.size(), user.size()); ++i) {
        const float referenceTorso = TorsoLength(reference[i]), userTorso = TorsoLength(user[i]);
        // A frame counts only if both torsos can be measured, so the two sums cover the same
        // frames.
        if (referenceTorso > 0 && userTorso > 0) {
            referenceSum += referenceTorso;
            userSum += userTorso;
        }
    }
    // Dividing the sums instead of averaging ratios per frame keeps one tiny torso from
    // dominating. Sums of 300 for the reference and 150 for the user give 2.
    const float ratio = userSum > 0 ? referenceSum / userSum : 1;
    return std::isfinite(ratio) ? ratio : 1;
}

} // namespace

void FeedBackScore::Clear()
{
    lastPhotoSSi.reset();
    anglesScore.reset();
}

void ReplayScore::Clear()
{
    anglesScore.reset();
}

float FeedBackResults::PointDistance(const KeyPoint& a, const KeyPoint& b)
{
    // A step of 3 in x and -4 in y counts as 7, not as the straight line of 5.
    return std::abs(a.Position.x() - b.Position.x()) + std::abs(a.Position.y() - b.Position.y());
}

float FeedBackResults::GetKeyPointDistance(const KeyPoints* a, const KeyPoints* b)
{
    if (!a || !b || a->empty() || a->size() != b->size())
        return 0;
    float sum = 0;
    for (std::size_t i = 0; i < a->size(); ++i)
        sum += PointDistance((*a)[i], (*b)[i]);
    return sum;
}

std::vector<float> FeedBackResults::GetSSiBonesDistance(const KeyPoints& a, const KeyPoints& b)
{
    std::vector<float> distances(BoneCount);
    // A step into or out of a frame without a person is no movement of the user's.
    if (a.size() < KeyPointIndex::Count || b.size() < KeyPointIndex::Count || IsNobody(a) || IsNobody(b))
        return distances;
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        // A point that belongs to several bones adds its movement to each of them.
        for (const int point : PointsOf(EngineDefine::FullBodyBones[bone]))
            distances[bone] += PointDistance(a[std::size_t(point)], b[std::size_t(point)]);
    }
    return distances;
}

std::vector<float> FeedBackResults::GetSSiBonesDistance(const std::vector<const KeyPoints*>& keyPoints)
{
    std::vector<float> distances(BoneCount);
    if (keyPoints.size() < 2) {
        Log::Error("get keypoint bone distance error! keypoint count < 2");
        return distances;
    }
    // Three poses make two steps. Writing i + 1 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < keyPoints.size(); ++i) {
        const std::vector<float> step = GetSSiBonesDistance(*keyPoints[i], *keyPoints[i + 1]);
        std::ranges::transform(distances, step, distances.begin(), std::plus<>());
    }
    return distances;
}

std::pair<std::vector<float>, std::vector<float>> FeedBackResults::Movement() const
{
    // The lists hold pointers into the members, so no pose is copied; they are good only while
    // those vectors stay unchanged.
    std::vector<const KeyPoints*> user, video;
    for (const KeyPoints& points : UserPlaces)
        user.push_back(&points);
    for (const KeyPoints& points : VideoKeyPoints)
        video.push_back(&points);
    std::vector<float> userMovement = GetSSiBonesDistance(user);
    // A user who appears half as large as the reference gets the factor 2, so a movement of 40
    // counts as 80.
    const float scale = SizeRatio(VideoKeyPoints, UserPlaces);
    for (float& bone : userMovement)
        bone *= scale;
    return {std::move(userMovement), GetSSiBonesDistance(video)};
}

AnglesScore FeedBackResults::GetAvgAngleScore() const
{
    AnglesScore mean(BoneCount);
    if (FeedBackFrames.empty())
        return mean;
    for (const auto& [stamp, frame] : FeedBackFrames) {
        if (!frame->anglesScore)
            continue;
        for (std::size_t bone = 0; bone < BoneCount; ++bone) {
            // Every frame must have at least BoneCount scores: at() throws if one has fewer.
            mean.scores[bone].Score += frame->anglesScore->scores.at(bone).Score;
            mean.scores[bone].Reliability += frame->anglesScore->scores.at(bone).Reliability;
        }
    }
    for (ScoreAndReliability& bone : mean.scores) {
        // The divisor is the number of all frames, so one without angles weighs in as zero: a 90
        // and such a frame give 45.
        bone.Score /= float(FeedBackFrames.size());
        bone.Reliability /= float(FeedBackFrames.size());
    }
    return mean;
}

AnglesScore FeedBackResults::GetAvgAngleScoreWithBoneOffset() const
{
    AnglesScore score = GetAvgAngleScore();
    const auto [user, video] = Movement();
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        // A bone that the reference does not move scores nothing; one the user moves less loses in proportion.
        const float factor = video[bone] <= 0 ? 0 : std::clamp(user[bone] / video[bone], 0.f, 1.f);
        // Only the score shrinks, the reliability stays. With a movement of 30 against 40 the
        // factor is 0.75, and a score of 80 becomes 60.
        score.scores[bone].Score *= factor;
    }
    return score;
}

float FeedBackResults::GetOffsetScore() const
{
    const auto [user, video] = Movement();
    float u = 0, v = 0;
    // The movements are summed before they are compared, so a lively bone can make up for a still
    // one. GetAvgAngleScoreWithBoneOffset compares bone by bone instead.
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        u += user[bone];
        v += video[bone];
    }
    // A reference that stands still asks for no movement, so the user gets the full 1; this also
    // avoids dividing by zero.
    if (v <= 0)
        return 1;
    return std::clamp(u / v, 0.f, 1.f);
}

bool FeedBackResults::InFeedback(float seconds) const
{
    // Both ends belong to the segment, and without a unit no time does.
    return FeedbackUnitRedis && FeedbackUnitRedis->startTime <= seconds && seconds <= FeedbackUnitRedis->endTime;
}

void FeedBackResults::Clear()
{
    FeedBackFrames.clear();
    FeedbackUnitRedis = nullptr;
    UserKeyPoints.clear();
    UserPlaces.clear();
    VideoKeyPoints.clear();
    Owner = nullptr;
}

float ReplayResults::GetAccuracyScore() const
{
    if (ScoreList.empty())
        return 0;
    float sum = 0;
    for (const float score : ScoreList)
        sum += score;
    return sum / float(ScoreList.size());
}

float ReplayResults::GetCompletionScore() const
{
    // A clone answers from its stored count, a live segment from its unit. With 45 frames scored
    // of 60 the result is 75.
    const std::size_t frames = m_cloned ? m_referenceFrames : ReplayUnitRedis ? ReplayUnitRedis->ssiModel.size() : 0;
    if (frames == 0)
        return 0;
    return float(ReplayFrames.size()) / float(frames) * 100;
}

std::shared_ptr<ReplayResults> ReplayResults::Clone() const
{
    auto clone = std::make_shared<ReplayResults>();
    // Copying the map copies shared pointers, so the clone and this segment hold the same score
    // objects.
    clone->ReplayFrames = ReplayFrames;
    clone->RecordVideoPath = RecordVideoPath;
    clone->ScoreList = ScoreList;
    clone->m_referenceFrames = m_cloned ? m_referenceFrames : ReplayUnitRedis ? ReplayUnitRedis->ssiModel.size() : 0;
    clone->m_cloned = true;
    if (ReplayUnitRedis) {
        clone->m_startTime = ReplayUnitRedis->startTime;
        clone->m_endTime = ReplayUnitRedis->endTime;
    }
    return clone;
}

float ReplayResults::StartTime() const
{
    return m_cloned ? m_startTime : ReplayUnitRedis ? ReplayUnitRedis->startTime : 0;
}

float ReplayResults::EndTime() const
{
    return m_cloned ? m_endTime : ReplayUnitRedis ? ReplayUnitRedis->endTime : 0;
}

bool ReplayResults::InReplay(float seconds) const
{
    // The first test matters for an empty record: its start and end are both 0, so time 0 would
    // otherwise lie inside.
    return (m_cloned || ReplayUnitRedis) && StartTime() <= seconds && seconds <= EndTime();
}

void ReplayResults::Clear()
{
    ReplayFrames.clear();
    ReplayUnitRedis = nullptr;
    ScoreList.clear();
    RecordVideoPath.clear();
    m_referenceFrames = 0;
    // If the mark stayed set, a reused record would answer from the zeroed times and count instead
    // of its new unit.
    m_cloned = false;
    m_startTime = m_endTime = 0;
}

} // namespace Korvato
