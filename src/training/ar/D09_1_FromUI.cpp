/*
 * Runs the page on which the user places the coach over the camera picture. Revealing it asks for
 * the camera permission, and StartTips then resets the placement and starts the camera. Pointer
 * events move globalMousePos, which the page draws from, while offsetPosition follows in OnUpdate
 * and is what the training receives. A timer in OnUpdate switches between placement and the
 * no-camera notice. Closing shuts the camera unless the training is next.
 */
#include "D09_1_FromUI.h"

#include "D09_1_Data.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
#include "platform/devices/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/video/VideoManager.h"

void D09_1_FromUI::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    m_toTraining = false;
    m_dragged = false;
    m_started = false;
    NoCamera.setActive(false);
    offsetPosition = {};
    GameEntry::UI->HorizontalScreen();
}

void D09_1_FromUI::OnReveal()
{
    UIViewForm::OnReveal();
    // Ends a request left from an earlier reveal before a new one is made.
    m_permission.Stop();
    Screen::Instance().setNeverSleep(true);
    if (_PermissionSpecification)
        m_permission.Ask(*_PermissionSpecification);
    else
        StartTips();
}

void D09_1_FromUI::OnCover()
{
    UIViewForm::OnCover();
    m_permission.Stop();
    // Stops the camera watch while the page is covered; the camera itself is not closed here.
    m_started = false;
}

void D09_1_FromUI::OnApplicationFocus(bool focused)
{
    if (!focused || !Visible() || !_PermissionSpecification)
        return;
    // Returning to the app with the permission still missing leaves the page. The flag is cleared
    // first, so one return leads to one Back.
    if (_PermissionSpecification->isBackAPP && !_PermissionSpecification->CheckPermission01()) {
        _PermissionSpecification->isBackAPP = false;
        Back();
        return;
    }
    if (_PermissionSpecification->CheckPermission01())
        StartTips();
}

// Reached from a granted permission, a return of focus and a camera that reappears, so it must
// bear repeated calls: each puts the coach back at its initial place and forgets a drag under way.
void D09_1_FromUI::StartTips()
{
    m_started = true;
    m_sinceCameraCheck = 0;
    if (!Camera::Connected())
        return ShowNoCamera();
    NoCamera.setActive(false);
    SetCameraBackGroundColor(bgBlack(), true);
    MoveTo(initPos);
    m_dragged = false;
    if (VideoManager* video = GameEntry::Video.get())
        video->Stop();
    frestFrame = true;
    PoseControlComponent* pose = GameEntry::PoseControl.get();
    // A camera screen that is already playing is left alone, so that a repeated start does not
    // initialise it again.
    if (pose && !(pose->camScreenController && pose->camScreenController->isPlaying()))
        pose->Init(true);
}

void D09_1_FromUI::ShowNoCamera()
{
    if (PoseControlComponent* pose = GameEntry::PoseControl.get())
        pose->CloseCamera();
    MoveTo(initPos);
    m_dragged = false;
    NoCamera.setActive(true);
}

void D09_1_FromUI::WatchCamera(float realElapsed)
{
    if (!m_started)
        return;
    m_sinceCameraCheck += realElapsed;
    // Checks at most once a second and drops the remainder: with updates 0.4 s apart, the check
    // falls on the third, at 1.2 s.
    if (m_sinceCameraCheck < 1)
        return;
    m_sinceCameraCheck = 0;
    const bool present = Camera::Connected();
    // Acts only when the camera's presence disagrees with the notice; otherwise each check would
    // restart the placement and move the coach away.
    if (NoCamera.active() && present)
        StartTips();
    else if (!NoCamera.active() && !present)
        ShowNoCamera();
}

void D09_1_FromUI::OnUpdate(float elapsed, float realElapsed)
{
    if (Visible()) {
        WatchCamera(realElapsed);
        // The first update after a start leaves offsetPosition as it was; later ones copy the
        // point once it differs noticeably.
        if (frestFrame) {
            frestFrame = false;
        } else if ((globalMousePos - offsetPosition).lengthSquared() >= 1e-10F) {
            offsetPosition = globalMousePos;
        }
    }
    UIViewForm::OnUpdate(elapsed, realElapsed);
}

void D09_1_FromUI::MoveTo(const QVector3D& point)
{
    // An unchanged point emits no signal, so bindings on the position are not evaluated again.
    if (point == globalMousePos)
        return;
    globalMousePos = point;
    emit coachPositionChanged();
}

void D09_1_FromUI::OnPointerDown(double x, double y)
{
    m_dragged = false;
    MoveTo(QVector3D(float(x), float(y), 0));
}

void D09_1_FromUI::OnDrag(double x, double y)
{
    m_dragged = true;
    MoveTo(QVector3D(float(x), float(y), 0));
}

void D09_1_FromUI::OnEndDrag()
{
    // A tap places the coach; only the end of a drag starts the training, and only with a camera.
    if (!m_dragged || NoCamera.active())
        return;
    m_dragged = false;
    // Copied here rather than at the next update, so that the training gets the point where the
    // finger was lifted.
    offsetPosition = globalMousePos;
    GoToNextPage();
}

void D09_1_FromUI::GoToNextPage()
{
    const QString next = UIFormAssetNames::View_D09_2;
    // Checked before m_toTraining is set: if the form cannot open, the page stays, and a later
    // close still shuts the camera.
    if (!GameEntry::UI->CanOpenUIForm(next)) {
        Log::Warning("Cannot open " + next);
        return;
    }
    D09_1_Data data;
    // Without a slider the coach keeps a scale of 1.
    data.scale = slider ? slider->GetVal() : 1;
    data.offsetPosition = offsetPosition;
    // Must be set before the close, because OnClose reads it to decide whether the camera stays
    // open.
    m_toTraining = true;
    GameEntry::UIStack->CloseAndOpen(this, next, data);
}

void D09_1_FromUI::OnClose(bool isShutdown, const OpenRequest& request)
{
    m_permission.Stop();
    if (VideoManager* video = GameEntry::Video.get())
        video->Stop();
    frestFrame = true;
    // The training takes the camera over; backing out leaves no camera running.
    if (!m_toTraining) {
        if (PoseControlComponent* pose = GameEntry::PoseControl.get())
            pose->CloseCamera();
    }
    // Reset after use, so that the next close decides afresh.
    m_toTraining = false;
    m_started = false;
    Screen::Instance().setNeverSleep(false);
    UIViewForm::OnClose(isShutdown, request);
}
