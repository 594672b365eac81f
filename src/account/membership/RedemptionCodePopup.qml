import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The course needs a redeem code. The opener sets what the three buttons do.
Dialog {
    id: popup

    iconName: "ticket-perforated"
    title: Texts.local("Redeem code")
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(0)
            text: Texts.local("Cancel")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(1)
            text: Texts.local("Redeem")
            onClicked: popup.hide()
        }
    ]

    RedemptionCodePop { id: rules }

    DialogText {
        textFormat: Text.StyledText
        text: rules._msgText.text !== "" ? rules._msgText.text : Texts.local("This course opens with a redeem code.")
    }

    TextButton {
        Layout.alignment: Qt.AlignHCenter
        field: popup.button(2)
        text: Texts.local("Zone activities")
        onClicked: popup.hide()
    }
}
