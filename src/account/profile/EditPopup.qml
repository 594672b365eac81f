import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A pop-up that changes one value: its controls, then Cancel and Save. `save` is the pop-up behaviour's button.
Dialog {
    id: popup

    property ButtonState save

    buttons: [
        SecondaryButton {
            objectName: "CancelBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.local("Cancel")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.save
            text: Texts.local("Save")
        }
    ]
}
