/*
 * Plays the calibration video while the camera is open and ends the step by whichever comes first:
 * a held pose or a countdown after the video. The base class's start reaches PlayMeida, which
 * either starts at once or waits for the camera permission and is called again by OnPermission or
 * OnApplicationFocus. Once the camera is open, Update asks for poses; they come back as events to
 * OnCatch, which feeds matchPose, and its signals lead to Over. OnDisable undoes this for a step
 * that is left at any point.
 */
#include "BeginnersGuideCalibration.h"

#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

using namespace Korvato;

namespace {
// The bound is inclusive: a reliability of 0.5 counts as seen, 0.49 does not.
constexpr float ReliableAbove = 0.5f;
} // namespace

// A null or empty list counts as nobody in the picture, so front() is reached only when there is a
// first point.
bool BeginnersGuideCalibration::IsFullbodyInCamera(const KeyPoints* keypoints)
{
    return keypoints && !keypoints->empty() && keypoints->front().Reliability >= ReliableAbove;
}

void BeginnersGuideCalibration::Awake()
{
    BeginnersGuideVideoCtrl::Awake();
    if (PoseProgress)
        PoseProgress->Hide();
    if (_PermissionSpecification) {
        // The connection is kept so that EndAfterVideo can cut it before it ends the step.
        m_permission = connect(_PermissionSpecification, &PermissionSpecification::isPermission, this,
                               &BeginnersGuideCalibration::OnPermission);
    }
    // The hold ends the step once, however often the permission is asked for.
    if (matchPose) {
        connect(matchPose, &MatchPose::OnStartMatchEvent, this, [this] {
            if (PoseProgress) {
                PoseProgress->Show();
                PoseProgress->SetProseprogress(0, matchPose->MatchDuration);
            }
            Skeleton.setActive(false);
        });
        connect(matchPose, &MatchPose::OnMatchProgressEvent, this, [this](float seconds, float duration) {
            if (PoseProgress)
                PoseProgress->SetProseprogress(seconds, duration);
        });
        // A hold that fails, or ends when the step is no longer active, does not end the step. The
        // skeleton hidden at the start of the hold comes back either way.
        connect(matchPose, &MatchPose::OnEndMatchEvent, this, [this](bool success) {
            if (PoseProgress)
                PoseProgress->Hide();
            if (success && IsActive())
                Over();
            Skeleton.setActive(true);
        });
    }
    Screen::Instance().setNeverSleep(true);
    Loading.setActive(false);
}

void BeginnersGuideCalibration::OnEnable()
{
    Log::Info("注冊接收");
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &BeginnersGuideCalibration::OnCatch);
}

void BeginnersGuideCalibration::OnDisable()
{
    BeginnersGuideVideoCtrl::OnDisable();
    // Without this, a countdown begun after the video could still call Over once the step has been
    // left.
    m_ending.Stop();
    m_waitingForPermission = false;
    // Cleared along with closing the camera, so that Update asks for no more poses.
    m_cameraOpen = false;
    if (PoseControlComponent* poses = GameEntry::PoseControl.get())
        poses->CloseCamera();
    GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    if (matchPose)
        matchPose->SetMatchFrame(nullptr);
    if (PoseProgress)
        PoseProgress->Hide();
}

// Can run more than once per start: without permission it only notes that it is waiting and shows
// the tips, and the whole method runs again when the permission is there.
void BeginnersGuideCalibration::PlayMeida()
{
    VideoAutoPlay = false;
    if (_PermissionSpecification && !_PermissionSpecification->CheckPermission01()) {
        m_waitingForPermission = true;
        _PermissionSpecification->OpenPermissionTips();
        return;
    }
    m_waitingForPermission = false;
    Loading.setActive(true);
    GameEntry::PoseControl->Init(false);
    m_cameraOpen = true;
    if (PoseProgress)
        PoseProgress->Hide();
    // Reports ready before the video is opened; Play's first-frame listener calls the same action
    // again later.
    Call(readyToPlayAction);
    // Must be set before Play, which hands the flag to the player when it opens the video.
    VideoAutoPlay = true;
    Loading.setActive(false);
    Play(videoUrl, [this] {
        Log::Info("标定视频播放完毕");
        m_ending = StartCoroutine(EndAfterVideo());
    });
}

Routine BeginnersGuideCalibration::EndAfterVideo()
{
    Log::Info("开始计时5秒后标定完成");
    co_await Seconds(EndSecondsAfterVideo);
    disconnect(m_permission);
    Over();
}

// A refusal shows the tips again. A grant starts the step only if PlayMeida was held up; PlayMeida
// clears that flag, so a grant followed by a return of focus does not start it twice.
void BeginnersGuideCalibration::OnPermission(bool granted)
{
    if (!IsActive())
        return;
    if (!granted) {
        if (_PermissionSpecification)
            _PermissionSpecification->OpenPermissionTips();
        return;
    }
    if (m_waitingForPermission)
        PlayMeida();
}

// Covers a permission that was given while the application was out of focus: it is checked anew on
// return instead of waiting for the signal.
void BeginnersGuideCalibration::OnApplicationFocus(bool focused)
{
    if (focused && IsActive() && m_waitingForPermission && _PermissionSpecification
        && _PermissionSpecification->CheckPermission01())
        PlayMeida();
}

void BeginnersGuideCalibration::Update()
{
    m_sinceCameraCheck += Time::Delta();
    // The first frame checks at once, later ones after a full second. At 0.25 s a frame, that is
    // the first frame and then the fourth one after it.
    if (m_sinceCameraCheck >= 1 || !m_cameraChecked) {
        m_sinceCameraCheck = 0;
        m_cameraChecked = true;
        NoCamera.setActive(!Camera::Connected());
    }
    if (m_cameraOpen)
        GameEntry::PoseControl->GetPose(Time::RealNow());
}

// A pose whose first point is unreliable is still drawn, but matchPose gets null for it, just as
// when there is no pose. During a hold the skeleton stays hidden although poses keep coming.
void BeginnersGuideCalibration::OnCatch(const OnCatchPoseEvent& event)
{
    const PhotoSSIPtr& pose = event.PhotoSSI;
    if (pose) {
        fullBodyInCamera = IsFullbodyInCamera(&pose->keypoints);
        if (matchPose)
            matchPose->SetMatchFrame(fullBodyInCamera ? pose : nullptr);
        Skeleton.setActive(!(matchPose && matchPose->IsHolding()));
        if (DrawBones)
            DrawBones->Draw(&pose->keypoints, false, true);
    } else {
        fullBodyInCamera = false;
        Skeleton.setActive(false);
        if (matchPose)
            matchPose->SetMatchFrame(nullptr);
    }
}
