/*
 * Gets the user into the camera frame and has a pose held before the training or exam page opens.
 * Permission starts an attempt, which shows the loading pop-up, opens the camera and runs the
 * countdown. Updates ask for poses; these come back as events, are judged for lying in the frame
 * and go on to the matcher, whose signals drive the ring and in the end the change of page. A
 * regular look at the camera switches between calibrating and the no-camera message. Hiding the
 * page puts the attempt's result together, so the countdown and success flag must still hold its
 * values then.
 */
#include "D01_4_1_Form.h"

#include "backend/DeploymentSettings.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/ExamRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/permission/PermissionSpecification.h"
#include "device/web/GameStart.h"
#include "device/web/H5UIView.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/widgets/small/CircularProgressBar.h"

using namespace Korvato;

namespace {

// Inclusive lower bound: a point at 0.5 counts as seen, one at 0.49 does not.
constexpr float ReliableAbove = 0.5f;
// Share of the hold that counts as success: of 10 seconds, 9.9 is enough and 9.7 is not.
constexpr float SuccessShare = 0.98f;
/// How often the page looks whether a camera has come or gone.
constexpr float CameraCheckSeconds = 1;

bool ExamMode()
{
    // Without an SDK instance the page behaves as for ordinary training.
    const ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    return sdk && sdk->Source;
}

} // namespace

void D01_4_1_Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    FullToggle.OnValueChanged(this, [this](bool on) {
        TipsText.setText(GameEntry::GetLocalText("Please step back and enter the box"));
        FullImage.setActive(on);
        // The mode lives in the pose component and outlasts this page; BecameVisible sets both
        // toggles from it.
        GameEntry::PoseControl->FullBodyMode = on;
        emit GameEntry::PoseControl->FullBodyModeChanged();
        isFullMode = true;
        CountdownShowTotal();
    });
    UpToggle.OnValueChanged(this, [this](bool on) {
        TipsText.setText(GameEntry::GetLocalText("Please step back and enter the box"));
        UpImage.setActive(on);
        isFullMode = false;
        CountdownShowTotal();
    });
    // Skipping is a completed hold.
    JumpButton.OnClick(this, [this] { OnEndMatch(true); });
    if (MatchPose) {
        connect(MatchPose, &MatchPose::OnStartMatchEvent, this, &D01_4_1_Form::OnStartMatch);
        connect(MatchPose, &MatchPose::OnMatchProgressEvent, this, &D01_4_1_Form::OnMatchProgress);
        connect(MatchPose, &MatchPose::OnEndMatchEvent, this, &D01_4_1_Form::OnEndMatch);
    }
    // The loading pop-up holds the back key; while it waits for the camera's first picture, back leaves the page.
    if (ViewLayer::Exists()) {
        // The handler stays registered, so it checks on each press whether it applies; returning
        // false means the press was not used here.
        ViewLayer::Instance().TakeBackKey(this, [this] {
            if (!Visible() || !m_waitingForCamera)
                return false;
            Back();
            return true;
        });
    }
}

void D01_4_1_Form::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    m_examStarting = false;
    m_waitingForCamera = false;
    NoCamera.setActive(false);
}

void D01_4_1_Form::InternalSetVisible(bool visible)
{
    // Must be read before the base call, which may change the item's visibility; afterwards a real
    // change could look like none, and the subscription and camera would not follow it.
    const bool changed = visible != item()->isVisible();
    UIViewForm::InternalSetVisible(visible);
    // The system may dim the screen again until the page says otherwise.
    Screen::Instance().setNeverSleep(false);
    if (!changed)
        return;
    if (visible)
        BecameVisible();
    else
        BecameHidden();
}

void D01_4_1_Form::BecameVisible()
{
    // Paired with the Unsubscribe in BecameHidden; both run only on a real change of visibility,
    // so the handler is not subscribed twice.
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &D01_4_1_Form::OnCatch);
    GameEntry::UI->HorizontalScreen();
    ThirdPartySdkManager::SetHorizontalBarScreen();
    Screen::Instance().setNeverSleep(true);
    const bool exam = ExamMode();
    if (exam) {
        UpToggle.setIsOn(false);
        FullToggle.setIsOn(true);
    }
    // An exam leaves no choice of mode, so the upper-body toggle goes, along with the positioning
    // help.
    mBestPosition.setActive(!exam);
    UpToggle.setActive(!exam);
    if (PoseProgress)
        PoseProgress->Hide();
    BgBox.setColor(SSIFailColor);
    BUttons.setActive(true);
    Skeleton.setActive(true);
    // An exam is always taken with the whole body in the frame.
    if (exam)
        GameEntry::PoseControl->FullBodyMode = true;
    FullToggle.setIsOn(GameEntry::PoseControl->FullBodyMode);
    UpToggle.setIsOn(!GameEntry::PoseControl->FullBodyMode);
    CourseBPM::SetCalibrateresultTimeEvent();
    StartCoroutine(PrepareTraining());
}

Routine D01_4_1_Form::PrepareTraining()
{
    // The training page is made while the user gets into place, once this page is up, so that it appears without a
    // hitch the moment the pose has been held.
    co_await Seconds(0.5f);
    // The same choice of form as in OnEndMatch; the two must agree, or the page prepared is not
    // the one opened.
    GameEntry::UI->PrepareUIForm(ExamMode() ? UIFormAssetNames::View_D03_Exam : UIFormAssetNames::View_D03);
}

void D01_4_1_Form::BecameHidden()
{
    // Stops the camera whenever the page is hidden, not only when it closes.
    GameEntry::PoseControl->CloseCamera();
    GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    // Reads the ring's times, so it runs before the ring is hidden.
    BMPCourseCalibrateresult();
    if (CountDownUI)
        CountDownUI->Hide();
}

void D01_4_1_Form::OnClose(bool isShutdown, const OpenRequest& request)
{
    // A loading pop-up of this page does not outlive it.
    m_waitingForCamera = false;
    if (GameEntry::UIStack.get())
        GameEntry::UIStack->HideLoadingPop();
    // Ends the hint timer and a training page preparation still waiting for its half second.
    StopAllCoroutines();
    UIViewForm::OnClose(isShutdown, request);
}

void D01_4_1_Form::OnReveal()
{
    UIViewForm::OnReveal();
    // Drops a request left from an earlier reveal, so that only one can start the calibration.
    m_permission.Stop();
    if (_PermissionSpecification)
        m_permission.Ask(*_PermissionSpecification);
}

void D01_4_1_Form::OnCover()
{
    UIViewForm::OnCover();
    m_permission.Stop();
}

void D01_4_1_Form::OnApplicationFocus(bool focused)
{
    if (!focused || !Visible() || !_PermissionSpecification)
        return;
    if (_PermissionSpecification->isBackAPP && !_PermissionSpecification->CheckPermission01()) {
        // Cleared before leaving, so that a later return of focus does not go back a second time.
        _PermissionSpecification->isBackAPP = false;
        Back();
        return;
    }
    // Coming back with the permission in place starts a new attempt with a full countdown,
    // whatever was left of the old one.
    if (_PermissionSpecification->CheckPermission01())
        StartTips();
}

void D01_4_1_Form::StartTips()
{
    // The attempt looks at the camera itself, so the next regular look is a whole interval away.
    m_sinceCameraCheck = 0;
    if (!Camera::Connected())
        return ShowNoCamera();
    NoCamera.setActive(false);
    BUttons.setActive(true);
    TipsText.setActive(true);
    // Lets the back key leave the page while the pop-up is up; the first pose event clears it.
    m_waitingForCamera = true;
    GameEntry::UIStack->ShowCalibrationLoading(GameEntry::GetLocalText("Loading..."));
    SetCameraBackGroundColor(bgBlack(), true);
    TipsText.setText(GameEntry::GetLocalText("Please step back and enter the box"));
    setFullBodyInCamera(fullBodyInCamera());
    Log::Debug("界面遮擋恢復");
    // Each attempt is judged on its own.
    ifSuccess = false;
    CountdownShowTotal();
    GameEntry::PoseControl->Init(false);
    if (!CountDownUI)
        return;
    // Running out of time ends the attempt: an exam first returns to portrait and the partner's
    // page, then in both modes the form goes back with a message.
    CountDownUI->Show(int(CalibrationSeconds), WhileOpen([this] {
                          if (ExamMode())
                              ReturnToExamPage();
                          Back();
                          GameEntry::UIStack->ShowToastPopWidthLocalText("Calibration timed out");
                      }));
}

void D01_4_1_Form::ShowNoCamera()
{
    // Undoes what StartTips set going, in case the camera was pulled out in the middle of an
    // attempt: the pop-up, the capture, the hint timer and the countdown.
    m_waitingForCamera = false;
    GameEntry::UIStack->HideLoadingPop();
    GameEntry::PoseControl->CloseCamera();
    v.Stop();
    if (CountDownUI)
        CountDownUI->Hide();
    // A null frame tells the matcher that nobody is in view, so the last pose seen does not stay
    // as its current one.
    if (MatchPose)
        MatchPose->SetMatchFrame(nullptr);
    if (PoseProgress)
        PoseProgress->Hide();
    BgBox.setColor(SSIFailColor);
    Skeleton.setActive(false);
    BUttons.setActive(false);
    TipsText.setActive(false);
    NoCamera.setActive(true);
}

void D01_4_1_Form::WatchCamera()
{
    // Only a page that calibrates or waits for a camera looks; one waiting for the permission does not.
    if (!NoCamera.active() && !(CountDownUI && CountDownUI->_currentTime > 0))
        return;
    const bool present = Camera::Connected();
    // Acts only when the page and the device disagree: a camera that appears starts a whole new
    // attempt, one that goes brings the message.
    if (NoCamera.active() && present)
        StartTips();
    else if (!NoCamera.active() && !present)
        ShowNoCamera();
}

void D01_4_1_Form::ReturnToExamPage()
{
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    GameStart::TogglePartnerPage();
}

void D01_4_1_Form::CountdownShowTotal()
{
    // Stops the wait already running, so that an earlier one cannot bring the hint too soon.
    v.Stop();
    v = StartCoroutine(WaitingForTime(waitTime));
}

Routine D01_4_1_Form::WaitingForTime(float seconds)
{
    co_await Seconds(seconds);
    ShowTotal();
}

void D01_4_1_Form::ShowTotal()
{
    // Replaces the "step back" text with the fuller instruction for the chosen mode, once the wait
    // has passed undisturbed.
    TipsText.setText(GameEntry::GetLocalText(
        isFullMode ? "Specify the action at the backlight, pay attention to the whole body in the frame"
                   : "Complete the action in the backlight, noting that the arms are in the frame"));
    Log::Debug("倒计时结束，展示提示");
}

void D01_4_1_Form::StopCountdownCloseTotal()
{
    Log::Debug("关闭倒计时，并且关闭提示");
    TipsText.setText(GameEntry::GetLocalText("Please step back and enter the box"));
    v.Stop();
}

void D01_4_1_Form::setFullBodyInCamera(bool inCamera)
{
    // Stores the new state and compares the old one in a single step. Poses arrive continually,
    // and without this test each one out of the frame would restart the wait and the hint would
    // not come.
    if (std::exchange(_fullBodyInCamera, inCamera) == inCamera)
        return;
    Log::Error(QString("人物是否已進入屏幕內：") + (inCamera ? "True" : "False"));
    if (!inCamera)
        CountdownShowTotal();
}

bool D01_4_1_Form::IsFullbodyInCamera(const KeyPoints* keypoints) const
{
    // Needed for both modes: front() must not be called on an empty list, and all_of would call an
    // empty list fully visible.
    if (!keypoints || keypoints->empty())
        return false;
    // Upper-body mode judges the first point alone, so legs outside the picture do not matter.
    if (!isFullMode)
        return keypoints->front().Reliability >= ReliableAbove;
    return std::ranges::all_of(*keypoints, [](const KeyPoint& point) { return point.Reliability >= ReliableAbove; });
}

void D01_4_1_Form::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    if (!Visible())
        return;
    CameraImage.setActive(true);
    // Counts real time and starts again from zero, dropping any excess: with updates 0.3 seconds
    // apart the look comes at the fourth, after 1.2 seconds.
    m_sinceCameraCheck += realElapsed;
    if (m_sinceCameraCheck >= CameraCheckSeconds) {
        m_sinceCameraCheck = 0;
        WatchCamera();
    }
    // Poses are not handled here; they reach OnCatch through the event.
    if (!NoCamera.active())
        GameEntry::PoseControl->GetPose(Time::RealNow());
}

void D01_4_1_Form::OnCatch(const OnCatchPoseEvent& event)
{
    // Comes before the visibility test, and also for an event without a pose, so that the pop-up
    // goes as soon as capture answers at all.
    m_waitingForCamera = false;
    GameEntry::UIStack->HideLoadingPop();
    if (isFullMode)
        FullImage.setActive(true);
    else
        UpImage.setActive(true);
    if (!Visible())
        return;
    if (const PhotoSSIPtr& pose = event.PhotoSSI) {
        setFullBodyInCamera(IsFullbodyInCamera(&pose->keypoints));
        // The matcher gets a pose only while the user is in the frame; stepping out hands it null.
        // The skeleton is drawn either way, so the user can see how to move.
        if (MatchPose)
            MatchPose->SetMatchFrame(fullBodyInCamera() ? pose : nullptr);
        Skeleton.setActive(true);
        if (DrawBones)
            DrawBones->Draw(&pose->keypoints, false, true);
    } else {
        // No person found counts as being out of the frame, which starts the wait for the hint if
        // the user was in it before.
        setFullBodyInCamera(false);
        Skeleton.setActive(false);
        if (MatchPose)
            MatchPose->SetMatchFrame(nullptr);
    }
}

void D01_4_1_Form::OnStartMatch()
{
    if (PoseProgress) {
        PoseProgress->Show();
        // Starts the ring empty, with the matcher's own duration as its full length.
        PoseProgress->SetProseprogress(0, MatchPose ? MatchPose->MatchDuration : 0);
    }
    BgBox.setColor(SSISuccessColor);
    BUttons.setActive(false);
    Skeleton.setActive(false);
    TipsText.setActive(false);
}

void D01_4_1_Form::OnMatchProgress(float seconds, float duration)
{
    if (PoseProgress)
        PoseProgress->SetProseprogress(seconds, duration);
    // A zero duration gives a ratio of 0 instead of a division by zero, so it cannot count as
    // success.
    const float ratio = duration > 0 ? seconds / duration : 0;
    if (ratio >= 0 && std::min(ratio, 1.f) >= SuccessShare) {
        CourseBPM::ifSuccess = true;
        CourseBPM::failReason = "已成功进入训练";
        // Whole seconds used so far: with 60 in total and 42.3 left, 17.7 is cut to 17.
        CourseBPM::calibrateTime = CountDownUI ? std::trunc(CountDownUI->_totalTime - CountDownUI->_currentTime) : 0;
        // This flag keeps BMPCourseCalibrateresult from recording the later hiding of the page as
        // the user's own leaving.
        ifSuccess = true;
    }
}

// Reached from the matcher and from the skip button. A failed hold only restores the page, and the
// user can try again within the same countdown.
void D01_4_1_Form::OnEndMatch(bool success)
{
    BgBox.setColor(SSIFailColor);
    if (PoseProgress)
        PoseProgress->Hide();
    if (success) {
        if (ExamMode())
            RequestExamStart();
        else
            OpenTraining(UIFormAssetNames::View_D03);
    }
    // An exam's page stays up until the backend answers, so the controls come back after a success
    // too.
    BUttons.setActive(true);
    Skeleton.setActive(true);
    TipsText.setActive(true);
}

void D01_4_1_Form::OpenTraining(const QString& form)
{
    GameEntry::UI->CloseUIForm(this);
    GameEntry::UI->OpenUIForm(form);
}

void D01_4_1_Form::RequestExamStart()
{
    // One start at a time: a second hold or skip while the first is asked for does nothing.
    if (m_examStarting)
        return;
    m_examStarting = true;
    KorvatoWebAPI::GetStartExam(
        ThirdPartySdkManager::Instance()->stageUuid, WhileOpen([this](const ::StartExam& reply) {
            m_examStarting = false;
            BgBox.setColor(SSIFailColor);
            if (PoseProgress)
                PoseProgress->Hide();
            // Stored before the exam page opens, so the key is in place by then.
            ThirdPartySdkManager::Instance()->examKey = reply.data;
            OpenTraining(UIFormAssetNames::View_D03_Exam);
        }),
        WhileOpen([this](const ResponseData&) {
            // A refused start closes the calibration as well and puts the partner's failure page
            // in its place.
            m_examStarting = false;
            GameEntry::UI->CloseUIForm(this);
            PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5new),
                        H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, Deployment().PartnerPageTitle,
                                             Deployment().ExamFailureUrl));
            GameEntry::UIStack->ShowToastPopWidthLocalText("生命值不足");
        }));
}

void D01_4_1_Form::BMPCourseCalibrateresult()
{
    if (!CountDownUI)
        return;
    const float elapsed = CountDownUI->_totalTime - CountDownUI->_currentTime;
    // Never below zero, even if the ring shows more time left than its total.
    CourseBPM::calibrateTime = std::trunc(std::max(elapsed, 0.f));
    // Time left without a success means the user left early; a success recorded by OnMatchProgress
    // is kept.
    if (CountDownUI->_currentTime > 0 && !ifSuccess) {
        CourseBPM::ifSuccess = false;
        CourseBPM::failReason = "用户主动退出";
    }
    CourseBPM::CourseCalibrateresult();
}

void D01_4_1_Form::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "BestPosition") {
        PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5),
                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("BestPosition"),
                                         GameEntry::UserData->GetH5_BestPosition(), true));
    }
}
