import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// Asks whether to end a subscription. The message and the two captions come from the opener.
Dialog {
    id: popup

    iconName: "calendar-x"
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(0)
            text: popup.label(1).text
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(1)
            text: popup.label(2).text
            onClicked: popup.hide()
        }
    ]

    DialogText { text: popup.label(0).text }
}
