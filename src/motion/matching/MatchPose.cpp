/*
 * Runs a timed hold that starts when a received pose matches a reference and ends by completion or
 * by a failed match. SetMatchFrame starts the hold or breaks it off, while Update alone advances
 * and completes it. The two meet in _IsFirstMatch, which is true as long as a hold is running.
 */
#include "MatchPose.h"

#include "motion/scoring/MatchEngine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QFile>

using namespace Korvato;

namespace {

float Now()
{
    return ToSeconds(FrameLoop::Instance().GameTime());
}

} // namespace

void MatchPose::Init()
{
    _inited = true;
    // Clearing first lets Init run again without doubling the poses. SetMatchFrame calls it once,
    // so a later change of _orgSSIData needs another call.
    _orgPhotoSSI.clear();
    for (const QString& path : _orgSSIData) {
        QFile file(path);
        std::optional<PhotoSSIData> pose;
        if (file.open(QFile::ReadOnly))
            pose = Json::FromText<PhotoSSIData>(file.readAll());
        // A faulty file costs only its own pose.
        if (!pose || pose->angle.size() < EngineDefine::FullBodyBones.size()) {
            Log::Error("The reference pose " + path + " cannot be read");
            continue;
        }
        _orgPhotoSSI.push_back(std::move(*pose));
    }
}

void MatchPose::SetMatchFrame(const PhotoSSIPtr& ssidata)
{
    if (!_inited)
        Init();
    if (!ssidata || ssidata->angle.empty()) {
        MatchFail();
        return;
    }
    // After a completed hold, poses are ignored for a while: with an interval of 1, a hold
    // completed at 12.0 lets poses count again from 13.0. A missing pose is handled before this.
    if (Now() - _LastMatchSuccessTime < MatchIntervalsDuration)
        return;
    if (Matches(*ssidata))
        MatchSuccess();
    else
        MatchFail();
}

bool MatchPose::Matches(const PhotoSSIData& ssidata) const
{
    return MatchesAReference(ssidata);
}

bool MatchPose::MatchesAReference(const PhotoSSIData& ssidata) const
{
    return std::ranges::any_of(_orgPhotoSSI, [&](const PhotoSSIData& reference) {
        return MatchEngine::AnglesMatch(MatchEngine::AngleScore(ssidata.angle, reference.angle), MatchSocre,
                                        MatchBones);
    });
}

void MatchPose::MatchSuccess()
{
    if (_IsFirstMatch)
        return;
    _IsFirstMatch = true;
    emit OnStartMatchEvent();
}

void MatchPose::MatchFail()
{
    if (!_IsFirstMatch)
        return;
    // The state is reset before the signal, so a listener sees the hold as already over.
    _MatchProgress = 0;
    _IsFirstMatch = false;
    emit OnEndMatchEvent(false);
}

void MatchPose::Update()
{
    if (!_IsFirstMatch)
        return;
    _MatchProgress += ToSeconds(FrameLoop::Instance().FrameTime());
    emit OnMatchProgressEvent(_MatchProgress, MatchDuration);
    if (_MatchProgress >= MatchDuration) {
        _MatchProgress = 0;
        _IsFirstMatch = false;
        _LastMatchSuccessTime = Now();
        emit OnEndMatchEvent(true);
    }
}

void MatchPose::OnDisable()
{
    // A running hold is dropped without an end signal.
    _IsFirstMatch = false;
    _MatchProgress = 0;
}

bool MatchPoseWithStartTime::Matches(const PhotoSSIData& ssidata) const
{
    // The flag matters when MatchStartTime is 0: without it, any pose could start a hold.
    return MatchesAReference(ssidata) || (_IsFirstMatch && _MatchProgress >= MatchStartTime);
}

void MatchPoseProgress::Show()
{
    if (item())
        item()->setVisible(true);
}

void MatchPoseProgress::Hide()
{
    if (item())
        item()->setVisible(false);
}

void MatchPoseProgress::SetProseprogress(float ctime, float duration)
{
    m_fill = std::clamp(ctime / duration, 0.f, 1.f);
    // At 1.4 of 3 seconds the text reads 2 and the fill is about 0.47.
    m_timeText = QString::number(duration - std::floor(ctime), 'f', 0);
    emit changed();
}
