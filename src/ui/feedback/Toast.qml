import QtQuick
import Korvato.Platform
import Korvato.Ui

// A short message over the page, which stays usable. The text is label 0.
UIPopup {
    id: popup

    // From the bottom edge of a portrait stage.
    property real elevation: 300

    modal: false
    animationSeconds: Theme.popupSeconds
    opacity: progress
    z: 1

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: popup.height * (1 - popup.elevation / 1920) - height + (1 - popup.progress) * Theme.spaceM
        width: message.width + 2 * Theme.spaceL
        height: message.height + 2 * Theme.spaceM
        radius: Math.min(height / 2, Theme.spaceXL)
        color: Theme.overlay
        border.color: Theme.line
        border.width: Theme.hairline
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

        Body {
            id: message

            anchors.centerIn: parent
            width: Math.min(implicitWidth, 840)
            field: popup.label(0)
            maximumLineCount: 4
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
