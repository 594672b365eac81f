import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The group's name, and a field for a new one, which the service does not take yet.
Dialog {
    id: popup

    iconName: "pencil"
    titleField: popup.label(0)
    buttons: [
        PrimaryButton {
            Layout.fillWidth: true
            field: popup.button(0)
            text: Texts.local("OK")
        }
    ]

    ModifyingGropNameInputField { id: rename }

    InputField {
        Layout.fillWidth: true
        field: rename.inputField
        placeholderText: Texts.local("New group name")
    }
    DialogText { text: Texts.local("Group names cannot be changed in the app yet.") }
}
