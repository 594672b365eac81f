#pragma once

#include "SegmentResults.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "training/replay/ReplayRecordVideo.h"

#include <QPointer>

struct DetectRedis;

namespace Korvato {

/// Handlers of one event of a scorer.
template <typename... Args>
using ScorerEvent = ::Event<Args...>;

} // namespace Korvato

/// Scores the feedback segments of a run: every pose inside a feedback unit is compared with the reference frame of
/// its stamp, and the finished segment is handed to the form.
class FeedBack : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    void Init(std::shared_ptr<const DetectRedis> videoSSI) { VideoSSI = std::move(videoSSI); }
    /// A pose of the run; for a frame without a person, the empty pose of its stamp.
    void WritePhotoSSI(const Korvato::PhotoSSIPtr& pose);
    void Clear();
    /// Whether the running segment already has a frame at that time.
    bool TimeIsCalculated(float seconds) const;

    const std::vector<Pooled<Korvato::FeedBackResults>>& Finished() const { return _detectionFeedBackResults; }
    const Korvato::FeedBackResults* Current() const { return _currentFeedBackResults.get(); }

    std::shared_ptr<const DetectRedis> VideoSSI;

    Korvato::ScorerEvent<Korvato::FeedBackResults&> OnStartFeedBack;
    Korvato::ScorerEvent<Korvato::FeedBackResults&, const QString&> OnAddFeedBackFrame;
    Korvato::ScorerEvent<Korvato::FeedBackResults&> OnFinishFeedBack;

private:
    void AddFrame(Korvato::FeedBackResults* segment, const Korvato::PhotoSSIPtr& pose, float time);

    std::vector<Pooled<Korvato::FeedBackResults>> _detectionFeedBackResults;
    Pooled<Korvato::FeedBackResults> _currentFeedBackResults;
};

/// Scores the replay segments of a run, keeps the running accuracy of the whole run and records a clip of each
/// segment.
class Replay : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReplayRecordVideo* replayRecord MEMBER ReplayRecord)

public:
    using Behaviour::Behaviour;
    ~Replay() override;

    void Init(std::shared_ptr<const DetectRedis> videoSSI) { VideoSSI = std::move(videoSSI); }
    void WritePhotoSSI(const Korvato::PhotoSSIPtr& pose);
    /// Ends the run: a clip still being written is finished, every clip still held is deleted, and every segment goes
    /// back to the pool.
    void Clear();
    /// The finished segments' clips now belong to whoever took clones of them: Clear leaves those files alone.
    void ForgetClips();

    /// Running accuracy of the run, 0 to 100.
    float Accuracy() const { return _accuracy; }
    const std::vector<Pooled<Korvato::ReplayResults>>& DetectionReplayResults() const
    {
        return _detectionReplayResults;
    }
    std::size_t ScoredFrames() const { return m_scoredFrames; }

    std::shared_ptr<const DetectRedis> VideoSSI;
    QPointer<ReplayRecordVideo> ReplayRecord;

    Korvato::ScorerEvent<Korvato::ReplayResults&> OnStartReplay;
    Korvato::ScorerEvent<Korvato::ReplayResults&, const QString&> OnAddReplayFrame;
    Korvato::ScorerEvent<Korvato::ReplayResults&> OnFinishReplay;

private:
    void AddFrame(Korvato::ReplayResults* segment, const Korvato::PhotoSSIPtr& pose, float time);

    float _accuracy = 60;
    // The per-bone sums over every scored frame of the run, so that the running mean costs the same at any length.
    std::vector<Korvato::ScoreAndReliability> m_totalSums;
    std::size_t m_scoredFrames = 0;
    std::vector<Pooled<Korvato::ReplayResults>> _detectionReplayResults;
    Pooled<Korvato::ReplayResults> _currentReplayResults;
};
