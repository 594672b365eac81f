#pragma once

#include "motion/model/PoseData.h"
#include "platform/framework/ReferencePool.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct VideoFeedbackUnitRedis;
struct VideoReplayUnitRedis;
class FeedBack;

namespace Korvato {

/// How a finished feedback segment went.
enum class FeedbackLevel : int { Miss = 0, Good = 1, Great = 2, Excellent = 3 };

/// One scored frame of a feedback segment.
struct FeedBackScore {
    PhotoSSIPtr lastPhotoSSi;
    std::optional<AnglesScore> anglesScore;

    void Clear();
};

/// One scored frame of a replay segment.
struct ReplayScore {
    std::optional<AnglesScore> anglesScore;

    void Clear();
};

/// A feedback segment: its frames, with the user's and the reference's key points of each, in order.
class FeedBackResults {
public:
    /// Per bone the movement along the poses: the sum of |dx| + |dy| of the bone's points between neighbours.
    static std::vector<float> GetSSiBonesDistance(const std::vector<const KeyPoints*>& keyPoints);
    /// The same for one pair of poses, per bone.
    static std::vector<float> GetSSiBonesDistance(const KeyPoints& a, const KeyPoints& b);
    /// The sum of |dx| + |dy| over all points; 0 when either is empty or their sizes differ.
    static float GetKeyPointDistance(const KeyPoints* a, const KeyPoints* b);
    static float PointDistance(const KeyPoint& a, const KeyPoint& b);

    AnglesScore GetAvgAngleScore() const;
    AnglesScore GetAvgAngleScoreWithBoneOffset() const;
    /// How much the user moved against how much the reference did, 0 to 1.
    float GetOffsetScore() const;
    bool InFeedback(float seconds) const;

    void Clear();

    FeedBack* Owner = nullptr;
    const VideoFeedbackUnitRedis* FeedbackUnitRedis = nullptr;
    std::map<QString, Pooled<FeedBackScore>> FeedBackFrames;
    /// The poses themselves: the replay overlay moves their points onto the reference after they are added.
    std::vector<PhotoSSIPtr> UserKeyPoints;
    std::vector<KeyPoints> VideoKeyPoints;
    /// The points of the same poses where the user stood, as they were added: the user's movement is measured on
    /// these, so that a coach who travels earns a user who stands still nothing.
    std::vector<KeyPoints> UserPlaces;

private:
    /// The user's and the reference's movement per bone. The user's is scaled by the reference's size over the user's
    /// in the segment, so that the two compare however far the user stands from the camera.
    std::pair<std::vector<float>, std::vector<float>> Movement() const;
};

/// A replay segment: its scored frames, its per-frame scores and the clip recorded of it.
class ReplayResults {
public:
    /// Mean of ScoreList, 0 to 100; 0 when empty.
    float GetAccuracyScore() const;
    /// Scored frames as a percentage of the unit's reference frames; 0 when the unit has none.
    float GetCompletionScore() const;
    /// A plain copy, which stays valid after this record goes back to the pool and the reference data is gone: it
    /// keeps the unit's times and frame count, not the unit.
    std::shared_ptr<ReplayResults> Clone() const;
    bool InReplay(float seconds) const;

    void Clear();

    const VideoReplayUnitRedis* ReplayUnitRedis = nullptr;
    /// Pooled scores that a clone shares; each goes back to the pool when the last holder lets go.
    std::map<QString, std::shared_ptr<ReplayScore>> ReplayFrames;
    QString RecordVideoPath;
    std::vector<float> ScoreList;

    /// The segment's ends in seconds, which a clone keeps after the reference data is gone.
    float StartTime() const;
    float EndTime() const;

private:
    // What a clone keeps of its unit, which may be gone by the time the clone is read.
    std::size_t m_referenceFrames = 0;
    float m_startTime = 0;
    float m_endTime = 0;
    bool m_cloned = false;
};

using ReplayResultsList = std::vector<std::shared_ptr<ReplayResults>>;

} // namespace Korvato
