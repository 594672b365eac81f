import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// After a refusal: give up, or allow the camera in the system settings.
Dialog {
    id: popup

    iconName: "camera-video-off"
    titleField: popup.label(0)
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            field: popup.button(0)
            text: popup.label(2).text
        },
        PrimaryButton {
            Layout.fillWidth: true
            field: popup.button(1)
            text: popup.label(3).text
        }
    ]

    DialogText { field: popup.label(1) }
}
