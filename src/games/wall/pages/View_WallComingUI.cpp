#include "View_WallComingUI.h"

#include "device/host/ThirdPartySdkManager.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/Tools.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

namespace WallComing {

namespace {

bool Loaded()
{
    return SceneManager::Instance().LoadedScenes().contains(View_WallComingUI::SceneName);
}

} // namespace

void View_WallComingUI::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    ins = this;
}

void View_WallComingUI::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    loadingUI.setActive(false);
    // A way to the system settings taken from an earlier opening closed that one; it says nothing of this one.
    m_permission.Stop();
    if (!_PermissionSpecification) {
        Log::Error("View_WallComingUI: no permission component");
        return;
    }
    _PermissionSpecification->isBackAPP = false;
    m_permission.Ask(*_PermissionSpecification, true);
}

void View_WallComingUI::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    m_permission.Stop();
}

void View_WallComingUI::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    if (Visible() && NoCamera.active()) {
        m_sinceCameraCheck += realElapsed;
        if (m_sinceCameraCheck >= 1 && Camera::Connected())
            StartTips();
        else if (m_sinceCameraCheck >= 1)
            m_sinceCameraCheck = 0;
    }
    // A developer's way to load the scene again after unloading it by hand.
    if (Input::GetKeyDown(Qt::Key_Q))
        InitScene();
}

void View_WallComingUI::OnApplicationFocus(bool focused)
{
    if (!focused || !Visible() || !_PermissionSpecification || Loaded())
        return;
    const bool granted = _PermissionSpecification->CheckPermission01();
    if (std::exchange(_PermissionSpecification->isBackAPP, false) && !granted) {
        Back();
        return;
    }
    // Granted in the system settings meanwhile: the tips asked for would only stand over the game.
    if (granted) {
        _PermissionSpecification->CloseTips();
        StartTips();
    }
}

void View_WallComingUI::StartTips()
{
    GameEntry::UI->HorizontalScreen();
    m_sinceCameraCheck = 0;
    NoCamera.setActive(!Camera::Connected());
    if (NoCamera.active()) {
        loadingUI.setActive(false);
        return;
    }
    loadingUI.setActive(true);
    Tools::ChangeMainCameraDepth(-10);
    InitScene();
    Screen::Instance().setNeverSleep(true);
}

void View_WallComingUI::InitScene()
{
    if (Loaded() || m_loading.IsRunning())
        return;
    m_loading = StartCoroutine(LoadScene());
}

Routine View_WallComingUI::LoadScene()
{
    SceneManager::Instance().LoadScene(SceneName, LoadSceneMode::Additive);
    // The load is carried out before the next frame; a scene that could not be made is not there then.
    co_await NextFrame();
    if (Loaded())
        co_return;
    Log::Error("View_WallComingUI: the scene " + SceneName + " could not be loaded");
    loadingUI.setActive(false);
    Tools::ChangeMainCameraDepth(-1);
    GameEntry::UIStack->ShowToastPopWidthLocalText("WallComing.The game could not be started");
    GameEntry::UI->VerticalScreen();
    Back();
}

void View_WallComingUI::OpenBillingPage()
{
    PushAndOpen(UIFormAssetNames::UIView_G06_ScorePage);
}

} // namespace WallComing
