/*
 * Builds one list that maps asset names to the files behind them. The app's own scenes, start form
 * and packaged files come first, and the lists of the other modules are appended in a fixed order.
 */
#include "Layouts.h"

#include "App.h"
#include "account/AccountLayouts.h"
#include "app/startup/StartScreenProcedure.h"
#include "device/DeviceLayouts.h"
#include "devscenes/DevScenesLayouts.h"
#include "games/GamesLayouts.h"
#include "games/launcher/Launcher.h"
#include "shell/ShellLayouts.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/TrainingLayouts.h"

std::vector<Asset> Layouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    // The names must equal those that callers use: "Login" is what the start screen passes to
    // ChangeScene, and the start picture's entry joins the same path and file name that
    // UIView_StartScreen joins to load it.
    std::vector<Asset> layouts = {
        {Scene, App::StartScene, "Korvato/App/scenes/StartScene.qml"},
        {Scene, "Login", "Korvato/App/scenes/LoginScene.qml"},
        {Scene, "Main", "Korvato/App/scenes/MainScene.qml"},
        // The stand-alone launcher of the games, played with the body alone.
        {Scene, MediapipeLaunching::SceneName, "Korvato/App/scenes/LauncherScene.qml"},
        {Scene, MediapipeLaunching::MenuScene, "Korvato/App/scenes/LauncherMenuScene.qml"},
        {Scene, MediapipeLaunching::LoadingScene, "Korvato/App/scenes/LauncherLoadingScene.qml"},

        {Form, StartScreen, "Korvato/App/startup/StartScreen.qml"},
        {File, "BuildInfo", "Korvato/App/BuildInfo.json"},
        {File, UIView_StartScreen::StartScreenPath + UIView_StartScreen::StartScreenFileName,
         "Korvato/App/startup/StartScreen3.png"},
    };
    // Each call returns a temporary vector, so its entries can be moved out without affecting the
    // module they came from.
    std::ranges::move(GamesLayouts(), std::back_inserter(layouts));
    std::ranges::move(TrainingLayouts(), std::back_inserter(layouts));
    std::ranges::move(AccountLayouts(), std::back_inserter(layouts));
    std::ranges::move(DeviceLayouts(), std::back_inserter(layouts));
    std::ranges::move(ShellLayouts(), std::back_inserter(layouts));
    std::ranges::move(DevScenesLayouts(), std::back_inserter(layouts));
    return layouts;
}
