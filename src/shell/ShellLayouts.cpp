#include "ShellLayouts.h"

#include "shell/forms/UIFormAssetNames.h"

std::vector<Asset> ShellLayouts()
{
    using enum AssetKind;
    return {
        {Form, UIFormAssetNames::FirstPage, "Korvato/Shell/tabs/BasePage.qml"},
        {Popup, "ExitApp", "Korvato/Shell/popups/ExitAppPopup.qml"},
        {Popup, "Loading", "Korvato/Shell/popups/LoadingPopup.qml"},
        {Popup, "Toast", "Korvato/Shell/popups/ToastPopup.qml"},
    };
}
