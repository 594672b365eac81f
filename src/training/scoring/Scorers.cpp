/*
 * Matches the poses of a run with the reference video's frames and gathers the scores into
 * feedback and replay segments. Both scorers work alike: WritePhotoSSI adds a pose to the running
 * segment while its time lies inside, and otherwise closes that segment and looks for a unit that
 * holds the time. AddFrame compares the pose with the reference frame of its stamp, stores the
 * result under that stamp and raises the add event. Init must supply the reference data first,
 * because without it poses are dropped, and Clear takes it away again.
 */
#include "Scorers.h"

#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"
#include "motion/scoring/MatchEngine.h"
#include "platform/engine/Log.h"
#include "training/replay/ReplayRecordVideo.h"

#include <QFile>

using namespace Korvato;

namespace {

/// The reference frame stored under the pose's own stamp.
const SSIModel* ReferenceOf(const DetectRedis* videoSSI, const PhotoSSIData& pose)
{
    return EngineUtils::GetSSIFromVideoSSI(videoSSI, pose.strmp);
}

AnglesScore ScoreAgainst(const PhotoSSIData& pose, const SSIModel& reference)
{
    // Angles stored with the reference frame are preferred; they are worked out from its key
    // points only when it has none.
    const BoneAngles angles = reference.angle.empty() ? EngineUtils::GetBonesAngle(reference.keypoints)
                                                      : EngineUtils::CvtVideoAngle2PhotoAngle(reference.angle);
    return MatchEngine::AngleScore(pose.angle, angles);
}

} // namespace

void FeedBack::WritePhotoSSI(const PhotoSSIPtr& pose)
{
    if (!VideoSSI) {
        Log::Error("video ssi in null");
        return;
    }
    if (!pose)
        return;
    const float time = pose->GetTime();
    if (_currentFeedBackResults) {
        if (_currentFeedBackResults->InFeedback(time)) {
            AddFrame(_currentFeedBackResults.get(), pose, time);
            return;
        }
        // The segment moves to the finished list before the event, so handlers already find it in
        // Finished() while Current() is null. The same pose then goes on to the lookup below and
        // may open the next segment at once.
        Pooled<FeedBackResults> finished = std::move(_currentFeedBackResults);
        _detectionFeedBackResults.push_back(std::move(finished));
        OnFinishFeedBack.Raise(*_detectionFeedBackResults.back());
    }
    if (const VideoFeedbackUnitRedis* unit = EngineUtils::GetFeedBack(time, VideoSSI.get())) {
        _currentFeedBackResults = ReferencePool::Acquire<FeedBackResults>();
        _currentFeedBackResults->FeedbackUnitRedis = unit;
        _currentFeedBackResults->Owner = this;
        // Handlers of the start event get the segment while it is still without frames; the pose
        // that opened it is added afterwards.
        OnStartFeedBack.Raise(*_currentFeedBackResults);
        AddFrame(_currentFeedBackResults.get(), pose, time);
    }
}

void FeedBack::AddFrame(FeedBackResults* segment, const PhotoSSIPtr& pose, float time)
{
    // A stamp is scored once per segment, so a repeated pose changes nothing.
    if (!segment || !pose || time <= 0 || segment->FeedBackFrames.contains(pose->strmp))
        return;
    const SSIModel* reference = ReferenceOf(VideoSSI.get(), *pose);
    // Leaving before the first push_back keeps the three lists below the same length, with equal
    // indices meaning the same frame.
    if (!reference)
        return;
    segment->UserKeyPoints.push_back(pose);
    segment->UserPlaces.push_back(pose->keypoints);
    KeyPoints video = EngineUtils::CvtVideoPoints2PhotoPoints(reference->keypoints);
    segment->VideoKeyPoints.push_back(std::move(video));

    Pooled<FeedBackScore> score = ReferencePool::Acquire<FeedBackScore>();
    score->anglesScore = ScoreAgainst(*pose, *reference);
    score->lastPhotoSSi = pose;
    segment->FeedBackFrames[pose->strmp] = std::move(score);
    OnAddFeedBackFrame.Raise(*segment, pose->strmp);
}

bool FeedBack::TimeIsCalculated(float seconds) const
{
    // Frames are keyed by text, so the time is turned into a stamp first. Finished segments are
    // not searched.
    return _currentFeedBackResults
        && _currentFeedBackResults->FeedBackFrames.contains(EngineUtils::CvtTime2StringNormalize(seconds));
}

void FeedBack::Clear()
{
    VideoSSI.reset();
    _currentFeedBackResults.reset();
    _detectionFeedBackResults.clear();
}

Replay::~Replay()
{
    // A clip still being written belongs to no result any more.
    Clear();
}

void Replay::WritePhotoSSI(const PhotoSSIPtr& pose)
{
    if (!VideoSSI || !pose)
        return;
    const float time = pose->GetTime();
    if (_currentReplayResults) {
        if (_currentReplayResults->InReplay(time)) {
            AddFrame(_currentReplayResults.get(), pose, time);
            return;
        }
        // The move changes the holder and not the record, so the pointer that StartRecording was
        // given stays good until StopRecording below.
        Pooled<ReplayResults> finished = std::move(_currentReplayResults);
        _detectionReplayResults.push_back(std::move(finished));
        OnFinishReplay.Raise(*_detectionReplayResults.back());
        if (ReplayRecord)
            ReplayRecord->StopRecording();
    }
    if (const VideoReplayUnitRedis* unit = EngineUtils::GetReplay(time, VideoSSI.get())) {
        _currentReplayResults = ReferencePool::Acquire<ReplayResults>();
        _currentReplayResults->ReplayUnitRedis = unit;
        OnStartReplay.Raise(*_currentReplayResults);
        if (ReplayRecord)
            ReplayRecord->StartRecording(_currentReplayResults.get());
        AddFrame(_currentReplayResults.get(), pose, time);
    }
}

void Replay::AddFrame(ReplayResults* segment, const PhotoSSIPtr& pose, float time)
{
    if (!segment || !pose || time <= 0 || segment->ReplayFrames.contains(pose->strmp))
        return;
    const SSIModel* reference = ReferenceOf(VideoSSI.get(), *pose);
    if (!reference)
        return;
    Pooled<ReplayScore> pooled = ReferencePool::Acquire<ReplayScore>();
    // Shared with the clones that the results page receives; back to the pool once the last lets go.
    std::shared_ptr<ReplayScore> score(pooled.release(), ReferencePool::Release<ReplayScore>());
    score->anglesScore = ScoreAgainst(*pose, *reference);

    // The mean over every scored frame of the run, kept as sums: the same value as summing all frames again.
    const AnglesScore& frame = *score->anglesScore;
    if (m_totalSums.size() < frame.scores.size())
        m_totalSums.resize(frame.scores.size());
    // The count is raised before the division so that it includes this frame. A bone that scored
    // 80 and then 60 has the sum 140 and the mean 70.
    ++m_scoredFrames;
    AnglesScore mean(frame.scores.size());
    for (std::size_t bone = 0; bone < frame.scores.size(); ++bone) {
        m_totalSums[bone].Score += frame.scores[bone].Score;
        m_totalSums[bone].Reliability += frame.scores[bone].Reliability;
        mean.scores[bone] = {m_totalSums[bone].Score / float(m_scoredFrames),
                             m_totalSums[bone].Reliability / float(m_scoredFrames)};
    }
    // This covers the whole run, across segments, while ScoreList below keeps the frame averages
    // of this segment alone.
    _accuracy = mean.Avg();

    segment->ScoreList.push_back(frame.Avg());
    segment->ReplayFrames[pose->strmp] = std::move(score);
    OnAddReplayFrame.Raise(*segment, pose->strmp);
}

void Replay::ForgetClips()
{
    // An empty path is the sign that a clip is no longer held here, since Clear deletes only files
    // whose path is set. The running segment keeps its path.
    for (const Pooled<ReplayResults>& segment : _detectionReplayResults)
        segment->RecordVideoPath.clear();
}

void Replay::Clear()
{
    VideoSSI.reset();
    // The clip is finished before its segment goes back to the pool, so that no pooled record is handed a path.
    if (ReplayRecord)
        ReplayRecord->StopRecording();
    // Clips that were not handed on belong to a run that ended without results.
    const auto remove = [](const ReplayResults& segment) {
        if (!segment.RecordVideoPath.isEmpty())
            QFile::remove(segment.RecordVideoPath);
    };
    // The paths live in the segments, so the files are removed before the segments are released
    // below.
    if (_currentReplayResults)
        remove(*_currentReplayResults);
    for (const Pooled<ReplayResults>& segment : _detectionReplayResults)
        remove(*segment);
    _currentReplayResults.reset();
    _detectionReplayResults.clear();
    _accuracy = 0;
    // Sums and count are reset together, or the next run's mean would mix in frames of this one.
    m_totalSums.clear();
    m_scoredFrames = 0;
}
