#include "Layouts.h"

#include "App.h"
#include "account/tools/Tool.h"
#include "shell/forms/UIFormAssetNames.h"

std::vector<Asset> Layouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    return {
        {Scene, App::StartScene, "Korvato/App/scenes/StartScene.qml"},
        {Scene, "Login", "Korvato/App/scenes/LoginScene.qml"},
        {Scene, "Main", "Korvato/App/scenes/MainScene.qml"},

        {Popup, "ExitApp", "Korvato/Shell/popups/ExitAppPopup.qml"},
        {Popup, "Loading", "Korvato/Shell/popups/LoadingPopup.qml"},
        {Popup, "Toast", "Korvato/Shell/popups/ToastPopup.qml"},
        {Popup, "PermissionSpecification", "Korvato/Device/permission/PermissionSpecificationPopup.qml"},
        {Popup, "AuthorizationPop", "Korvato/Device/permission/AuthorizationPopup.qml"},

        {File, "BuildInfo", "Korvato/App/BuildInfo.json"},
        {File, Brennolt::Tool::GetFoodTextureAsset("burger"), "Korvato/Account/tools/food/burger.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("egg"), "Korvato/Account/tools/food/egg.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("ham"), "Korvato/Account/tools/food/ham.svg"},
    };
}
