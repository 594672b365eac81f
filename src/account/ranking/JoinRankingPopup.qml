import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// How a user gets on the leaderboards.
Dialog {
    id: popup

    iconName: "trophy"
    title: Texts.local("How do I get on the list?")
    hideOnBack: true
    buttons: [
        PrimaryButton {
            objectName: "SmartOK"
            Layout.fillWidth: true
            text: Texts.local("OK")
            onClicked: popup.hide()
        }
    ]

    DialogText {
        text: Texts.local("Train a course in motion-sensing mode: your training time and your best score of each video count towards the lists.")
    }
}
