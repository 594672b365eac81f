/*
 * Builds, at each call, the table that pairs an asset's kind and key with its QML file.
 */
#include "ShellLayouts.h"

#include "shell/forms/UIFormAssetNames.h"
#include "ui/inputs/WheelPickers.h"

std::vector<Asset> ShellLayouts()
{
    using enum AssetKind;
    // The pop-up keys are the strings that callers hand to UIPopup::GetPopup, as Quit does with
    // "ExitApp".
    return {
        {Form, UIFormAssetNames::FirstPage, "Korvato/Shell/tabs/BasePage.qml"},
        {Popup, "ExitApp", "Korvato/Shell/popups/ExitAppPopup.qml"},
        {Popup, "Loading", "Korvato/Shell/popups/LoadingPopup.qml"},
        {Popup, "Toast", "Korvato/Shell/popups/ToastPopup.qml"},
        {Template, KorvatoDateTimePicker::TemplateName, "Korvato/Ui/inputs/DatePickerPanel.qml"},
    };
}
