/*
 * Scores the user's camera poses against a reference while a course video plays, and hands scores
 * and clips on at the end. OnUpdate requests poses on a timer; OnCatch receives them by event,
 * draws them, feeds the hold matchers and passes them to ScorePose for the feedback and replay
 * components. The feedback callbacks fill the score lists and AccuracyMap, from which
 * OnPlayCompleted makes the final score and the play log. OnOpen starts a run from zero, and
 * OnClose releases what it took.
 */
#include "D03_Form.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/modes/JumpCourseUtility.h"
#include "training/replay/ReplayCameraComponent.h"
#include "training/results/D06_OpenData.h"
#include "training/widgets/CourseVideoUtils.h"
#include "ui/text/Format.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Korvato;

namespace {

// An empty list gives 0, so a run without a finished segment is not divided by zero.
float Mean(const std::vector<float>& values)
{
    if (values.empty())
        return 0;
    float sum = 0;
    for (const float value : values)
        sum += value;
    return sum / float(values.size());
}

QString Whole(float value)
{
    // Rounds to the nearest whole number, so 79.6 gives "80", whereas the int casts at the end of
    // a run drop the fraction.
    return QString::number(double(value), 'f', 0);
}

/// "hh:mm:ss" of a video time.
QString ClockOf(double seconds)
{
    return Format::HoursClock(seconds);
}

} // namespace

float D03_Form::FinalScore(const std::vector<float>& offsetScores, const std::vector<float>& angleScores)
{
    // Offset scores are shares and are scaled to 0-100; angle scores are on that scale already. A
    // constant 100 counts as the third part, so the result starts at 33.3 even for empty lists.
    // Offsets 0.5 and 0.7 with angles 80 and 90 give (60 + 85 + 100) / 3 = 81.67.
    const float a = std::clamp(Mean(offsetScores) * 100, 0.f, 100.f);
    const float b = std::clamp(Mean(angleScores), 0.f, 100.f);
    return std::clamp((a + b + 100) / 3, 0.f, 100.f);
}

void D03_Form::OnInit(const OpenRequest& request)
{
    TrainingForm::OnInit(request);
    // The components are optional. Without FeedBackComp these callbacks never come and both score
    // lists stay empty.
    if (FeedBackComp) {
        FeedBackComp->OnStartFeedBack.Add(this, [this](FeedBackResults& r) { OnStartFeedBack(r); });
        FeedBackComp->OnAddFeedBackFrame.Add(
            this, [this](FeedBackResults& r, const QString& key) { OnAddFeedBackFrame(r, key); });
        FeedBackComp->OnFinishFeedBack.Add(this, [this](FeedBackResults& r) { OnFinishFeedBack(r); });
    }
    if (ReplayComp) {
        ReplayComp->OnStartReplay.Add(this, [this](ReplayResults& r) {
            ScorePanel.setActive(true);
            Log::Debug(QString("開始回放:%1 -- %2").arg(r.StartTime()).arg(r.EndTime()));
        });
        ReplayComp->OnFinishReplay.Add(this, [this](ReplayResults& r) {
            ScorePanel.setActive(false);
            Log::Debug(QString("結束回放:%1 -- %2").arg(r.StartTime()).arg(r.EndTime()));
        });
    }
    for (MatchPose* matcher :
         {MatchPoseRight.data(), MatchPoseLeft.data(), MatchPoseQuit.data(), MatchPoseContinue.data()}) {
        // The matcher is captured so that OnMatched, the one handler for all four, can tell by the
        // pointer which pose was held.
        if (matcher)
            connect(matcher, &MatchPose::OnEndMatchEvent, this,
                    [this, matcher](bool success) { OnMatched(matcher, success); });
    }
    if (m_switchScreenSize)
        OnPlayCourse.Add(m_switchScreenSize, [switcher = m_switchScreenSize.data()] { switcher->Init(); });
}

QString D03_Form::VideoUuid() const
{
    // OnOpen takes the uuid through this virtual method, which lets an exam put its own video in
    // place of the current one.
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    return video ? video->uuid : QString();
}

void D03_Form::OnOpen(const OpenRequest& request)
{
    TrainingForm::OnOpen(request);
    Log::Debug("体感模式已开启");
    // Used up by the first OnReveal, so returning from a page on top does not bring the loading
    // pop-up back.
    _isFirstOpenShowLoading = true;
    ScoreNum = 0;
    FeedBackOffsetScoreList.clear();
    FeedBackAngleScoreList.clear();
    AccuracyMap.clear();
    _getPoseTime = 0;
    m_sinceCameraCheck = 0;
    NoCamera.setActive(false);
    // Taken for each opening and released in OnClose; the two must stay paired.
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &D03_Form::OnCatch);

    const QString uuid = VideoUuid();
    KorvatoWebAPI::GetSSIModel(uuid, WhileOpen([this](const SSIResponeData& reply) {
                                   // The mirroring changes the reference in place, so it comes
                                   // before the data node, _videoSSI and the two components
                                   // receive it; done later, they would have started from the
                                   // unmirrored poses.
                                   Log::Debug("flip Video  SSI x ");
                                   ::MirrorReference(*reply.data);
                                   VarDetectRedis::Set(reply.data);
                                   _videoSSI = reply.data;
                                   if (FeedBackComp)
                                       FeedBackComp->Init(_videoSSI);
                                   if (ReplayComp)
                                       ReplayComp->Init(_videoSSI);
                               }),
                               WhileOpen([](const ResponseData& failure) {
                                   // The video is loaded by a separate request, so a failure here
                                   // does not stop it.
                                   GameEntry::UIStack->ShowToastPopWidthLocalText("Network Error!");
                                   Log::Error("ssi請求失敗");
                                   Log::Error(failure.msg);
                               }));
    LoadVideo(uuid, KorvatoWebAPI::VideoURLsType::Smart);
    // OnClose is the counterpart, with CloseCamera.
    GameEntry::PoseControl->Init(false);
    _courseState = ED03State::Play;

    // The overlay belongs to GameEntry and not to this page, so the figures of an earlier run are
    // blanked here.
    if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get()) {
        BrennoltExtension::SetWebImage(&overlay->Icon, GameEntry::UserData->GetUserIcon());
        overlay->UserName.setText(GameEntry::UserData->GetNickName());
        overlay->Kcal.setText({});
        overlay->Accuracy.setText({});
    }
    TipsDrawBonesShown.setActive(false);
    PauseTipsDrawBonesShown.setActive(false);
    ScorePanel.setActive(false);
    ScoreText.setText({});
    ShowCourseTexts();
}

void D03_Form::OnReveal()
{
    TrainingForm::OnReveal();
    ThirdPartySdkManager::SetHorizontalBarScreenBTD();
    GameEntry::UI->HorizontalScreen();
    Screen::Instance().setNeverSleep(true);
    SetCameraBackGroundColor(bgBlack(), true);
    if (_isFirstOpenShowLoading)
        GameEntry::UIStack->ShowCourseLoading(GameEntry::GetLocalText("Loading..."));
    _isFirstOpenShowLoading = false;
    WatchCamera();
}

void D03_Form::WatchCamera()
{
    const bool present = Camera::Connected();
    // True when the notice already agrees with the camera: connected and hidden, or missing and
    // shown. Only a change goes further.
    if (present == !NoCamera.active())
        return;
    // The run goes on to its results, unscored; the page says why and offers the way out.
    NoCamera.setActive(!present);
}

void D03_Form::OnUpdate(float elapsed, float realElapsed)
{
    TrainingForm::OnUpdate(elapsed, realElapsed);
    if (!Visible())
        return;
    // Read once for each visible frame. It goes into the pose request below, and OnCatch scores
    // with the value that is current when the event arrives.
    _videoTime = float(GameEntry::Video->time());
    m_sinceCameraCheck += realElapsed;
    if (m_sinceCameraCheck >= 1) {
        m_sinceCameraCheck = 0;
        WatchCamera();
    }
    _getPoseTime += elapsed;
    if (_getPoseTime >= _getPoseStep) {
        // Set to zero rather than lowered by the step, so one long frame leads to one request and
        // not to a burst that catches up.
        _getPoseTime = 0;
        GameEntry::PoseControl->GetPose(_videoTime);
    }
}

void D03_Form::OnCatch(const OnCatchPoseEvent& event)
{
    // A covered page stays subscribed until it closes, so poses that arrive meanwhile are dropped
    // here.
    if (!Visible())
        return;
    // A standard exception from drawing or scoring costs this one pose and does not escape into
    // the event's sender.
    try {
        const PhotoSSIPtr& pose = event.PhotoSSI;
        const bool paused = _courseState == ED03State::Pause;
        if (pose) {
            tmpPauseTime = 0;
            CameraDrawBonesShown.setActive(true);
            if (CameraDrawBones)
                CameraDrawBones->Draw(&pose->keypoints, false, true);
            // Quit is watched while playing too, and acts only while paused.
            if (MatchPoseQuit)
                MatchPoseQuit->SetMatchFrame(pose);
            // These three matter on the pause panel alone, so they get no frames while the course
            // plays.
            if (paused) {
                for (MatchPose* matcher : {MatchPoseRight.data(), MatchPoseLeft.data(), MatchPoseContinue.data()}) {
                    if (matcher)
                        matcher->SetMatchFrame(pose);
                }
            }
        } else {
            CameraDrawBonesShown.setActive(false);
        }
        if (paused) {
            PauseTipsDrawBonesShown.setActive(pose != nullptr);
            if (pose && PauseTipsDrawBones)
                PauseTipsDrawBones->Draw(&pose->keypoints, false, true);
        }
        // Bones and holds above work with a standing video too. Scoring does not, or the same
        // reference moment would be scored again and again.
        if (!GameEntry::Video->isPlaying())
            return;

        ScorePose(event, _videoSSI.get(), _videoTime, FeedBackComp, ReplayComp);
    } catch (const std::exception& error) {
        Log::Error(QString("D03: a pose was dropped: ") + error.what());
    }
}

void D03_Form::ScorePose(const OnCatchPoseEvent& event, const DetectRedis* reference, float videoTime,
                         FeedBack* feedBack, Replay* replay)
{
    const PhotoSSIPtr& pose = event.PhotoSSI;
    // There may be no reference frame for this time; coach is then empty and the overlay gets null
    // for it.
    const SSIModel* frame = EngineUtils::GetSSIFromVideoSSI(reference, videoTime);
    const std::optional<KeyPoints> coach =
        frame ? std::optional(EngineUtils::CvtVideoPoints2PhotoPoints(frame->keypoints)) : std::nullopt;
    // Without a person in view the scorers still get a pose, made by GetNonePhotoSSI with the
    // event's stamp, so the missed moment is written as well. The overlay gets null instead.
    const PhotoSSIPtr scored = pose ? pose : CatchEngine::GetNonePhotoSSI(event.stamp);
    // The order matters: the overlay moves the user's points onto the reference in place, after the scorers have kept
    // where the user stood, on which the segment's movement is measured.
    if (feedBack)
        feedBack->WritePhotoSSI(scored);
    if (replay)
        replay->WritePhotoSSI(scored);
    if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get())
        overlay->DrawBones(coach ? &*coach : nullptr, pose ? &pose->keypoints : nullptr);
}

void D03_Form::DrawSegmentEnd(const FeedBackResults& results, const DetectRedis* reference, DrawBonesTipsUI* tips)
{
    if (!results.FeedbackUnitRedis || !tips)
        return;
    // The tips show the reference pose at the segment's end. Frames are looked up by a normalized
    // time text here, so endTime is converted first.
    const SSIModel* frame = EngineUtils::GetSSIFromVideoSSI(
        reference, EngineUtils::CvtTime2StringNormalize(results.FeedbackUnitRedis->endTime));
    // Without a frame for that time the tips keep what they showed before.
    if (!frame)
        return;
    const KeyPoints points = EngineUtils::NomriziPhotoSSI(EngineUtils::CvtVideoPoints2PhotoPoints(frame->keypoints));
    tips->Draw(&points, false, true);
}

void D03_Form::OnStartFeedBack(FeedBackResults& results)
{
    TipsDrawBonesShown.setActive(true);
    DrawSegmentEnd(results, _videoSSI.get(), TipsDrawBones);
}

void D03_Form::OnAddFeedBackFrame(FeedBackResults& results, const QString& timeKey)
{
    const auto found = results.FeedBackFrames.find(timeKey);
    // An unknown key or a frame without angle scores leaves the bone colours and the needle as
    // they were.
    if (found == results.FeedBackFrames.end() || !found->second->anglesScore)
        return;
    if (CameraDrawBones)
        CameraDrawBones->SetBoneScoreColor(*found->second->anglesScore);
    if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get())
        overlay->SetBoneColor(*found->second->anglesScore);
    // Follows the latest heart value, where the cinema page uses the average: 0.6 puts the needle
    // at NeedleRest - 150.
    if (m_hearCalculation)
        DataExerciseIntensity.setValue(NeedleRest - 250 * m_hearCalculation->LastHeartPercentage());
}

void D03_Form::OnFinishFeedBack(FeedBackResults& results)
{
    const float angle = results.GetAvgAngleScoreWithBoneOffset().Avg();
    const float offset = results.GetOffsetScore();
    // The raw values are kept for the final score; the floors below affect only what is shown.
    FeedBackOffsetScoreList.push_back(offset);
    FeedBackAngleScoreList.push_back(angle);

    // An angle score of 8 is shown as 0 but still counts as 8 in the mean.
    const float shown = angle < 10 ? 0 : angle;
    const float calories = m_hearCalculation ? m_hearCalculation->GetCal() : 0;
    // Without the floor, 0.7 would be rounded up and shown as 1.
    DataCal.setText(Whole(calories < 1 ? 0 : calories));
    if (ScoreAnimation)
        ScoreAnimation->SetScore(shown);
    ScoreText.setText(Whole(shown));
    const float accuracy = ReplayComp ? ReplayComp->Accuracy() : 0;
    if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get()) {
        // Taken from the page's own text, so that both displays show the same rounded number.
        overlay->Kcal.setText(DataCal.text());
        overlay->Accuracy.setText(Whole(accuracy));
    }
    // The first value of each second stays.
    AccuracyMap.try_emplace(ClockOf(GameEntry::Video->time()), Whole(accuracy));
}

void D03_Form::OnPlayStarted()
{
    TrainingForm::OnPlayStarted();
}

void D03_Form::OnPlayCompleted()
{
    // a and b repeat the two parts inside FinalScore, because the play log stores them separately.
    const float a = std::clamp(Mean(FeedBackOffsetScoreList) * 100, 0.f, 100.f);
    const float b = std::clamp(Mean(FeedBackAngleScoreList), 0.f, 100.f);
    const float final = FinalScore(FeedBackOffsetScoreList, FeedBackAngleScoreList);
    // Cut and not rounded: 81.67 becomes 81.
    ScoreNum = int(final);
    Log::Error(QString("最后结算分数 总分:%1位移占比得分:%2角度得分:%3").arg(final).arg(a).arg(b));

    ReplayResultsList replays;
    if (ReplayComp) {
        // Cloned because OnClose clears ReplayComp, while the results page still needs the
        // segments.
        for (const auto& segment : ReplayComp->DetectionReplayResults())
            replays.push_back(segment->Clone());
    }
    // Stored before the next page is opened. Both calls are virtual: an exam stores nothing here
    // and uploads in place of opening the results page.
    StorePlayLog(a, b, final);
    OpenViewD06(replays);
}

void D03_Form::StorePlayLog(float offsetShare, float angleScore, float finalScore)
{
    TKorvatoUserVideoPlayLog log = PlayLog("1");
    log.difficultyScore = ReplayComp ? int(ReplayComp->Accuracy()) : 0;
    log.accuracyScore = int(angleScore);
    log.totalScore = int(finalScore);
    // offsetShare comes in on the 0-100 scale and goes back to a share: 50 gives "0.50" and then
    // "0.5", 100 gives "1.00" and then "1". The trimming stops once the point is gone, so "0.00"
    // ends as "0" and not as an empty text.
    log.amountExercise = QString::number(double(offsetShare) / 100, 'f', 2);
    // "0.##": no trailing zeros.
    while (log.amountExercise.contains('.') && (log.amountExercise.endsWith('0') || log.amountExercise.endsWith('.')))
        log.amountExercise.chop(1);
    // Built by hand: a JSON object of Qt's would sort the seconds, which their text already does.
    QJsonObject map;
    for (const auto& [second, accuracy] : AccuracyMap)
        map[second] = accuracy;
    // Times are the keys and the whole-number accuracies are texts, as in {"00:01:05":"87"}.
    log.accuracyMap = QString::fromUtf8(QJsonDocument(map).toJson(QJsonDocument::Compact));
    VarTKorvatoUserVideoPlayLog::Set(log);
    StoreHeartSummary();
}

void D03_Form::OpenViewD06(const ReplayResultsList& replays)
{
    // Checked before the clips are given up: if the page cannot open, they stay with ReplayComp
    // and are deleted on close.
    if (!GameEntry::UI->CanOpenUIForm(UIFormAssetNames::View_D06)) {
        Log::Warning("Cannot open " + UIFormAssetNames::View_D06);
        return;
    }
    // The clips now belong to the results page, which deletes them when it closes.
    if (ReplayComp)
        ReplayComp->ForgetClips();
    GameEntry::UIStack->CloseAndOpen(this, UIFormAssetNames::View_D06, D06_OpenData(replays));
}

void D03_Form::PlayCourse()
{
    // Holds of the pause panel end with it.
    for (MatchPose* matcher : {MatchPoseRight.data(), MatchPoseLeft.data(), MatchPoseContinue.data()}) {
        // The quit matcher is left out, since OnCatch feeds it during play as well.
        if (matcher && matcher->IsHolding())
            matcher->MatchFail();
    }
    // Raised ahead of the base call, so the screen size switcher set up in OnInit runs before the
    // course goes on.
    OnPlayCourse.Raise();
    TrainingForm::PlayCourse();
    if (ReplayComp && ReplayComp->ReplayRecord)
        ReplayComp->ReplayRecord->ResumeRecord();
}

void D03_Form::PauseCourse()
{
    // A repeated pause stops here and does not reach the base class or the recorder a second time.
    if (_courseState == ED03State::Pause)
        return;
    TrainingForm::PauseCourse();
    // The clip leaves the pause out.
    if (ReplayComp && ReplayComp->ReplayRecord)
        ReplayComp->ReplayRecord->PuaseRecord();
}

// Because the quit matcher is also fed during play, a hold of it can succeed then; the state check
// lets it pass without effect.
void D03_Form::OnMatched(MatchPose* matcher, bool success)
{
    // Every hold acts only on the pause panel.
    if (!success || _courseState != ED03State::Pause)
        return;
    // The matchers are told apart by pointer. Jumps by gesture pass false, where GotoLast and
    // GotoNext pass true.
    if (matcher == MatchPoseRight)
        JumpCourseUtility::GotoNextSmartCourse(this, false);
    else if (matcher == MatchPoseLeft)
        JumpCourseUtility::GotoLastSmartCourse(this, false);
    else if (matcher == MatchPoseContinue)
        PlayCourse();
    else if (matcher == MatchPoseQuit)
        GameEntry::UIStack->Pop(this);
}

void D03_Form::GotoLast()
{
    JumpCourseUtility::GotoLastSmartCourse(this, true);
}

void D03_Form::GotoNext()
{
    JumpCourseUtility::GotoNextSmartCourse(this, true);
}

void D03_Form::OnButtonClickMessage(const ButtonMessage& message)
{
    TrainingForm::OnButtonClickMessage(message);
    if (message.ButtonName == "BluetoothPop")
        UIPopup::ShowPopup("UIPopup_D02_3");
    if (message.ButtonName == "setting")
        GameEntry::UI->OpenUIForm(UIFormAssetNames::View_D02_2);
}

void D03_Form::OnClose(bool isShutdown, const OpenRequest& request)
{
    // The camera and the subscription go first, so that no further pose reaches OnCatch while the
    // scorers are being cleared.
    GameEntry::PoseControl->CloseCamera();
    GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    FeedBackOffsetScoreList.clear();
    FeedBackAngleScoreList.clear();
    if (FeedBackComp)
        FeedBackComp->Clear();
    // Finishes a clip still being written and deletes the clips that no results page took.
    if (ReplayComp)
        ReplayComp->Clear();
    // Gives up this page's hold on the reference, so the next opening does not score against the
    // last video's poses while its own request is under way.
    _videoSSI.reset();
    AccuracyMap.clear();
    // The base class closes last, after this class has let go of what it added on top in OnOpen.
    TrainingForm::OnClose(isShutdown, request);
}
