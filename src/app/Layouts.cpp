#include "Layouts.h"

#include "App.h"
#include "account/AccountLayouts.h"
#include "app/startup/StartScreenProcedure.h"
#include "device/DeviceLayouts.h"
#include "games/GamesLayouts.h"
#include "shell/ShellLayouts.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/TrainingLayouts.h"

std::vector<Asset> Layouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    std::vector<Asset> layouts = {
        {Scene, App::StartScene, "Korvato/App/scenes/StartScene.qml"},
        {Scene, "Login", "Korvato/App/scenes/LoginScene.qml"},
        {Scene, "Main", "Korvato/App/scenes/MainScene.qml"},

        {Form, StartScreen, "Korvato/App/startup/StartScreen.qml"},
        {File, "BuildInfo", "Korvato/App/BuildInfo.json"},
        {File, UIView_StartScreen::StartScreenPath + UIView_StartScreen::StartScreenFileName,
         "Korvato/App/startup/StartScreen3.png"},
    };
    std::ranges::move(GamesLayouts(), std::back_inserter(layouts));
    std::ranges::move(TrainingLayouts(), std::back_inserter(layouts));
    std::ranges::move(AccountLayouts(), std::back_inserter(layouts));
    std::ranges::move(DeviceLayouts(), std::back_inserter(layouts));
    std::ranges::move(ShellLayouts(), std::back_inserter(layouts));
    return layouts;
}
