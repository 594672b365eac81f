import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The offer of a newer version. Label 0 is the title, label 1 the backend's description of the version.
Dialog {
    id: popup

    // Only the buttons decide: an optional update closes with its own button.
    hideOnBack: false
    iconName: "rocket-takeoff"
    titleField: popup.label(0)
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules.closeButton
            text: Texts.local("Later")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules.updateButton
            text: Texts.local("Update now")
        }
    ]

    PopUpdataVer { id: rules }

    DialogText {
        field: popup.label(1)
        maximumLineCount: 12
    }
}
