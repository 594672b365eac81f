import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// Why the app needs the camera, before the system asks.
Dialog {
    id: popup

    iconName: "camera-video"
    titleField: popup.label(0)
    buttons: [
        PrimaryButton {
            Layout.fillWidth: true
            field: popup.button(0)
            text: popup.label(2).text
        }
    ]

    DialogText { field: popup.label(1) }
}
