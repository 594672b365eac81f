import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// The group's cover, large, which the service does not let the app change yet.
Dialog {
    id: popup

    iconName: "image"
    title: Texts.local("Group cover")
    buttons: [
        PrimaryButton {
            Layout.fillWidth: true
            field: popup.button(0)
            text: Texts.local("OK")
        }
    ]

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.controlHeight * 4
        implicitHeight: Theme.controlHeight * 4
        radius: Theme.radiusM
        color: Theme.surface
        field: popup.image(0)
    }
    DialogText { text: Texts.local("Group covers cannot be changed in the app yet.") }
}
