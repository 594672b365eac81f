/*
 * Carries the player from the launch scene to the menu, into a game and back. The menu leaves the
 * chosen name in the static LoadGameName, and the loading scene reads it when it starts, so the
 * name must be set before the scene changes. The loading scene stays underneath the running game
 * and, through a hook on GamePoseControl, receives its wish to replay or to leave.
 */
#include "Launcher.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "games/input/InputHelper.h"
#include "games/pages/GameInfo.h"
#include "games/pages/GamePoseControl.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"

bool MediapipeUtils::InRange(const QQuickItem* rectTransform)
{
    if (!rectTransform)
        return false;
    const std::vector<QVector3D> points = InputHelper::GetTouchPositions();
    return std::ranges::any_of(points, [rectTransform](const QVector3D& point) {
        return rectTransform->contains(rectTransform->mapFromScene(point.toPointF()));
    });
}

void MediapipeLaunching::Start()
{
    StartCoroutine(OpenMenu());
}

Routine MediapipeLaunching::OpenMenu()
{
    co_await NextFrame();
    co_await NextFrame();
    // The texts of the menu and the games come in the dictionary of the system configuration; without the backend,
    // the one stored last serves.
    const auto open = [] { GameEntry::ChangeScene(MenuScene); };
    // The menu opens whichever of the two callbacks is called, so it does not depend on the
    // configuration arriving.
    if (UserDataConfigComponent* const user = GameEntry::UserData.get())
        user->InitSysConfigta(WhileAlive(open), WhileAlive(open));
    else
        open();
}

void Menu::Awake()
{
    for (ProgressButton* button : gameBtns) {
        connect(button, &ProgressButton::OnFullOfProgress, this, [this, button] {
            // The object name of the button in the layout is the scene name, so renaming one there
            // changes which game it opens.
            if (button->item())
                Choose(button->item()->objectName());
        });
    }
}

void Menu::Start()
{
    GameEntry::UI->HorizontalScreen();
    InputHelper::StartTrack();
}

void Menu::Choose(const QString& scene)
{
    InputHelper::StopTrack();
    LoadGameName = scene;
    GameEntry::ChangeScene(MediapipeLaunching::LoadingScene);
}

bool LoadingScene::Launched()
{
    // The name stays set after a return to the menu, so it is the live loading scene that tells
    // whether a game runs.
    return ins && !Menu::LoadGameName.isEmpty();
}

void LoadingScene::Start()
{
    ins = this;
    // The game's end calls this with true for another round and false for the menu.
    GamePoseControl::withoutMask = [](bool replay) { replay ? PlayAgain() : BackToMenu(); };
    GameEntry::UI->HorizontalScreen();
    StartCoroutine(Load());
}

Routine LoadingScene::Load()
{
    Log::Warning("Loading");
    loading.setActive(true);
    failed.setActive(false);
    // A copy, because the coroutine waits below while LoadGameName can change.
    const QString game = Menu::LoadGameName;
    // An unknown name is caught before any loading: the failure shows for three seconds, then the
    // menu returns.
    if (!Assets::Instance().Names(AssetKind::Scene).contains(game)) {
        Log::Error("The launcher has no game " + game);
        failed.setActive(true);
        loading.setActive(false);
        co_await Seconds(3);
        GameEntry::ChangeScene(MediapipeLaunching::MenuScene);
        co_return;
    }
    // The game runs over this scene, on its framework, as it runs over the app's main scene.
    VarCurrentGameScene::Set(game);
    SceneManager::Instance().LoadScene(game, LoadSceneMode::Additive);
    // The picture stays up until the scene is listed as loaded, so the player does not see the
    // gap.
    co_await Until([game] { return SceneManager::Instance().LoadedScenes().contains(game); });
    loading.setActive(false);
}

void LoadingScene::OnDestroy()
{
    GamePoseControl::withoutMask = {};
}

void LoadingScene::BackToMenu()
{
    GameEntry::ChangeScene(MediapipeLaunching::MenuScene);
}

void LoadingScene::PlayAgain()
{
    if (ins)
        ins->StartCoroutine(ins->Load());
}

void InitFlip::Start()
{
    // Set before connecting, so that showing the present value does not write it back.
    toggle.setIsOn(InputHelper::FilpX);
    connect(&toggle, &ToggleState::toggled, this, [](bool on) { InputHelper::FilpX = on; });
}

void IntoGameMenuProcedure::OnEnter()
{
    GameEntry::Resource->InitResources(
        [] { SceneManager::Instance().LoadScene(MediapipeLaunching::MenuScene, LoadSceneMode::Additive); });
}
