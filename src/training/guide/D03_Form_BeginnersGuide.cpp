/*
 * Plays one video of a course with the camera open and scores the user against that video's
 * reference poses. The start action loads the course, and StartPlay then requests the reference
 * and the video addresses side by side. While the video runs, Update asks for poses at its current
 * position, OnCatch draws and scores them, and the scorers' events drive the tips, colours and
 * score pop-up. The end of the video and OnDisable both go through Uninstall, which releases
 * everything and raises m_run so that replies still on their way are ignored.
 */
#include "D03_Form_BeginnersGuide.h"

#include "backend/KorvatoWebAPI.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/model/DetectRedis.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIStack.h"
#include "training/forms/D03_Form.h"
#include "training/replay/ReplayCameraComponent.h"
#include "training/video/VideoManager.h"

using namespace Korvato;

D03_Form_BeginnersGuide::D03_Form_BeginnersGuide(QObject* parent)
    : BeginnersGuideParentClass(parent)
{
}

void D03_Form_BeginnersGuide::Awake()
{
    startAction = [this] { OnStartAction(); };
}

void D03_Form_BeginnersGuide::OnEnable()
{
    // Checked here as well, since Update makes its first check only after a second has passed.
    NoCamera.setActive(!Camera::Connected());
    Screen::Instance().setNeverSleep(true);
    MaskBlack(true);
}

void D03_Form_BeginnersGuide::OnDisable()
{
    // The cover goes back up before the video stops, so a later start does not begin with an
    // uncovered picture.
    MaskBlack(true);
    Uninstall();
}

// Hooks the scorers' events up to the display. Both scorers are optional: the layout may leave
// either out, and the video still plays.
void D03_Form_BeginnersGuide::Start()
{
    if (FeedBackComp) {
        FeedBackComp->OnStartFeedBack.Add(this, [this](FeedBackResults& results) {
            TipsDrawBonesShown.setActive(true);
            D03_Form::DrawSegmentEnd(results, _videoSSI.get(), TipsDrawBones);
        });
        FeedBackComp->OnAddFeedBackFrame.Add(this, [this](FeedBackResults& results, const QString& timeKey) {
            const auto found = results.FeedBackFrames.find(timeKey);
            // A time key without a frame, or a frame without angle scores, leaves the bones in the
            // colours they had.
            if (found == results.FeedBackFrames.end() || !found->second->anglesScore)
                return;
            if (CameraDrawBones)
                CameraDrawBones->SetBoneScoreColor(*found->second->anglesScore);
            // The replay overlay gets the same scores as the skeleton on the camera picture, so
            // the two agree in colour.
            if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get())
                overlay->SetBoneColor(*found->second->anglesScore);
        });
        FeedBackComp->OnFinishFeedBack.Add(this, [this](FeedBackResults& results) { OnFinishFeedBack(results); });
    }
    if (ReplayComp) {
        ReplayComp->OnStartReplay.Add(this, [](ReplayResults& results) {
            Log::Debug(QString("開始回放:%1 -- %2").arg(results.StartTime()).arg(results.EndTime()));
        });
        ReplayComp->OnFinishReplay.Add(this, [](ReplayResults& results) {
            Log::Debug(QString("結束回放:%1 -- %2").arg(results.StartTime()).arg(results.EndTime()));
        });
    }
}

void D03_Form_BeginnersGuide::MaskBlack(bool active)
{
    maskBlack.setActive(active);
}

void D03_Form_BeginnersGuide::OnStartAction()
{
    // For this step videoUrl holds the course's id, not an address; it replaces the default in
    // courseUUID.
    courseUUID = videoUrl;
    if (courseUUID.isEmpty()) {
        Log::Error("初始化失敗，courseUUID為Null");
        return;
    }
    Log::Debug("初始化數據courseUUID: " + courseUUID);
    // Each start takes a new number, and a reply acts only if its number is still the current one.
    // If a start takes 1 and Uninstall then raises m_run to 2, the late reply compares 1 with 2
    // and is dropped.
    const int run = ++m_run;
    KorvatoWebAPI::GetCourseTransInfo(courseUUID, WhileAlive([this, run](const CourseDetailsResponseData& reply) {
                                          if (run != m_run || !IsActive())
                                              return;
                                          courseDetailsInfo = reply.data;
                                          CourseName.setText(reply.data.courseInfo.courseName);
                                          StartPlay();
                                      }));
}

void D03_Form_BeginnersGuide::StartPlay()
{
    // Guards against subscribing twice when the step starts again without Uninstall between. The
    // flag also lets Update begin asking for poses.
    if (!m_subscribed) {
        GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &D03_Form_BeginnersGuide::OnCatch);
        m_subscribed = true;
    }
    if (videoIndex < 0 || videoIndex >= courseDetailsInfo.videoList.size()) {
        // A course without that video has nothing to try: the guide goes on.
        Log::Error(QString("The guide's course has no video %1").arg(videoIndex));
        Over();
        return;
    }
    const TKorvatoVideo video = courseDetailsInfo.videoList[videoIndex];
    const int run = m_run;
    // Shared by the callbacks of both requests: they belong to this run and count only while the
    // step is active.
    const auto current = [this, run] { return run == m_run && IsActive(); };
    // Neither request waits for the other, so the video can start while _videoSSI is still null.
    KorvatoWebAPI::GetSSIModel(video.uuid, WhileAlive([this, current](const SSIResponeData& reply) {
                                   if (!current() || !reply.data)
                                       return;
                                   // Changes the reference in place before it is handed on, so the
                                   // shared variable, the feedback and the replay all receive the
                                   // mirrored form.
                                   MirrorReference(*reply.data);
                                   Log::Debug("flip Video  SSI x Over");
                                   VarDetectRedis::Set(reply.data);
                                   Log::Debug("SetData CurrentSSI Over");
                                   _videoSSI = reply.data;
                                   if (FeedBackComp)
                                       FeedBackComp->Init(_videoSSI);
                                   if (ReplayComp)
                                       ReplayComp->Init(_videoSSI);
                               }),
                               WhileAlive([current](const ResponseData& failure) {
                                   if (!current())
                                       return;
                                   GameEntry::UIStack->ShowToastPopWidthLocalText("Network Error!");
                                   Log::Error("ssi請求失敗");
                                   Log::Error(failure.msg);
                               }));
    KorvatoWebAPI::GetVideUrls(
        video.uuid, KorvatoWebAPI::VideoURLsType::Normal, WhileAlive([current](const CourseVideoUrls& reply) {
            if (!current())
                return;
            VarVideoUrls::Set(reply.data);
            // 1080p where there is one; otherwise the best that there is.
            const QString resolution = VideoManager::GetExistsVideoResolution(reply.data, "1080p");
            const QString url = VideoManager::GetVideoURL(reply.data, resolution);
            if (url.isEmpty()) {
                GameEntry::UIStack->ShowToastPopWidthLocalText("Get URL Error!");
                return;
            }
            GameEntry::Video->PlayVideo(url, true);
        }),
        WhileAlive([current](const ResponseData&) {
            if (current())
                GameEntry::UIStack->ShowToastPopWidthLocalText("Get URL Error!");
        }));
    GameEntry::PoseControl->Init(false);
    // Uninstall comes before Over, so the video and the camera are released by the time the guide
    // is told that the step has ended.
    GameEntry::Video->OnPlayCompleteEvent.Add(this, [this] {
        Uninstall();
        Over();
    });
    // The cover lifts when playback begins, not when the address arrives, so the wait for the
    // video stays hidden.
    GameEntry::Video->OnPlayEvent.Add(this, [this] { MaskBlack(false); });
}

// Has a side effect: each call moves the counter on. With SkipFrame 3 it goes 1, 2, 0, so every
// third call answers true.
bool D03_Form_BeginnersGuide::CanContinueRun()
{
    _cframe = (_cframe + 1) % SkipFrame;
    return _cframe == 0;
}

void D03_Form_BeginnersGuide::Update()
{
    m_sinceCameraCheck += Time::Delta();
    if (m_sinceCameraCheck >= 1) {
        m_sinceCameraCheck = 0;
        NoCamera.setActive(!Camera::Connected());
    }
    // Updated on every frame, also on those that ask for no pose, because OnCatch and
    // OnFinishFeedBack read it later.
    _videoTime = float(GameEntry::Video->time());
    // CanContinueRun stands first so that frames are counted even before the step has subscribed.
    if (CanContinueRun() && m_subscribed)
        GameEntry::PoseControl->GetPose(_videoTime);
}

// The skeleton follows the user even when the video is not playing, but scoring needs a playing
// video. A missing pose hides the skeleton; during playback it is logged and the event is still
// handed to ScorePose.
void D03_Form_BeginnersGuide::OnCatch(const OnCatchPoseEvent& event)
{
    const PhotoSSIPtr& pose = event.PhotoSSI;
    CameraDrawBonesShown.setActive(pose != nullptr);
    if (pose && CameraDrawBones)
        CameraDrawBones->Draw(&pose->keypoints, false, true);
    if (!GameEntry::Video->isPlaying())
        return;
    if (!pose)
        Log::Warning("userPose.PhotoSSI 为Null");
    D03_Form::ScorePose(event, _videoSSI.get(), _videoTime, FeedBackComp, ReplayComp);
}

void D03_Form_BeginnersGuide::OnFinishFeedBack(FeedBackResults& results)
{
    const float angle = results.GetAvgAngleScoreWithBoneOffset().Avg();
    // Averages under 10 show as 0: 9.9 gives 0, while 10 stays 10.
    if (ScoreAnimation)
        ScoreAnimation->SetScore(angle < 10 ? 0 : angle);
    const float accuracy = ReplayComp ? ReplayComp->Accuracy() : 0;
    const QString shown = QString::number(double(accuracy), 'f', 0);
    if (ReplayCameraComponent* overlay = GameEntry::ReplayCamera.get())
        overlay->Accuracy.setText(shown);
    const int second = int(_videoTime);
    // The key is the video position in whole seconds, so 65.9 s becomes 00:01:05. try_emplace
    // keeps the first accuracy for a second; a later result within the same second does not
    // replace it.
    AccuracyMap.try_emplace(QString::asprintf("%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60), shown);
}

// May run twice for one start, at the video's end and again in OnDisable, so the subscription is
// guarded by its flag and the managers are tested for null.
void D03_Form_BeginnersGuide::Uninstall()
{
    ++m_run;
    if (VideoManager* video = GameEntry::Video.get()) {
        // A video that is loaded but not playing still has an address and must be stopped too.
        if (video->isPlaying() || !video->url().isEmpty())
            video->Stop();
        video->OnPlayCompleteEvent.Remove(this);
        video->OnPlayEvent.Remove(this);
    }
    if (PoseControlComponent* poses = GameEntry::PoseControl.get())
        poses->CloseCamera();
    if (m_subscribed) {
        GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
        m_subscribed = false;
    }
    if (FeedBackComp)
        FeedBackComp->Clear();
    if (ReplayComp)
        ReplayComp->Clear();
    _videoSSI.reset();
    AccuracyMap.clear();
    CameraDrawBonesShown.setActive(false);
    TipsDrawBonesShown.setActive(false);
}
