#include "View_GameMaskUI.h"

#include "GamePoseControl.h"

#include "device/host/ThirdPartySdkManager.h"
#include "device/permission/PermissionSpecification.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/forms/UIComponent.h"

void View_GameMaskUI::OnInit(const OpenRequest& request)
{
    Ins = this;
    UIViewForm::OnInit(request);
    // Loads are carried out between frames, after which the one asked for is loaded or could not be.
    connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, this, [this] { m_loadAskedFor.clear(); });
}

void View_GameMaskUI::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    loadingUI.setActive(false);
    const auto* const game = std::any_cast<GameInfo>(&request);
    _courseData = game ? std::optional(*game) : std::nullopt;
    // A way to the system settings taken from an earlier opening closed that one; it says nothing of this one.
    if (_PermissionSpecification)
        _PermissionSpecification->isBackAPP = false;
    Cover.setImage(_courseData ? _courseData->Cover : QImage());
    GameName.setText(_courseData ? _courseData->GameName : QString());
}

void View_GameMaskUI::OnReveal()
{
    UIViewForm::OnReveal();
    // Without a game there is nothing to ask the camera for.
    if (!_courseData) {
        Log::Error("View_GameMaskUI: no game was given, so no scene is loaded");
        Back();
        return;
    }
    m_permission.Stop();
    if (!_PermissionSpecification) {
        Log::Error("View_GameMaskUI: no permission component");
        return;
    }
    m_permission.Ask(*_PermissionSpecification, true);
}

void View_GameMaskUI::OnCover()
{
    UIViewForm::OnCover();
    m_permission.Stop();
}

void View_GameMaskUI::OnApplicationFocus(bool focused)
{
    // A choice made on the summary is under way: it unloads the game, and goes back or plays again itself.
    if (!focused || !Visible() || !_PermissionSpecification || !_courseData || GamePoseControl::ChoiceRunning())
        return;
    const bool granted = _PermissionSpecification->CheckPermission01();
    if (std::exchange(_PermissionSpecification->isBackAPP, false) && !granted) {
        Back();
        return;
    }
    // Granted in the system settings meanwhile: the tips asked for would only stand over the game.
    if (granted) {
        _PermissionSpecification->CloseTips();
        InitScene();
    }
}

void View_GameMaskUI::InitScene()
{
    if (!_courseData) {
        Log::Error("View_GameMaskUI: no game was given, so no scene is loaded");
        return;
    }
    const QString scene = _courseData->GameScene;
    GameEntry::UI->HorizontalScreen();
    loadingUI.setActive(true);
    ThirdPartySdkManager::SetHorizontalBarScreen();
    VarCurrentGameScene::Set(scene);
    if (SceneLoadingOrLoaded(scene))
        return;
    m_loadAskedFor = scene;
    SceneManager::Instance().LoadScene(scene, LoadSceneMode::Additive);
}

bool View_GameMaskUI::SceneLoadingOrLoaded(const QString& scene) const
{
    return m_loadAskedFor == scene || SceneManager::Instance().LoadedScenes().contains(scene);
}
