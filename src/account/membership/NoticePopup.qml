import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A notice from the membership service: information, an error or a warning, by the pop-up's name. Its title, text
// and button caption come from the opener.
Dialog {
    id: popup

    iconName: objectName === "UIPopup_Error" ? "exclamation-octagon"
            : objectName === "UIPopup_Wam" ? "exclamation-triangle" : "info-circle"
    titleField: popup.label(0)
    buttons: [
        PrimaryButton {
            Layout.fillWidth: true
            field: popup.button(0)
            text: popup.label(2).text !== "" ? popup.label(2).text : Texts.local("OK")
            onClicked: popup.hide()
        }
    ]

    DialogText { text: popup.label(1).text }
}
