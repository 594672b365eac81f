import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// The login is no longer good, or the account is gone: the only way on is to sign in again.
Dialog {
    id: popup

    iconName: "person-exclamation"
    titleField: popup.label(0)
    hideOnBack: false
    buttons: PrimaryButton {
        Layout.fillWidth: true
        field: popup.button(0)
        text: popup.label(1).text
        onClicked: popup.hide()
    }
}
