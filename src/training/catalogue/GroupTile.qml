import QtQuick
import Korvato.Training
import Korvato.Ui

// A label group: its picture with its name on it. Pressing it opens the group's courses.
BaseButton {
    id: tile

    field: info._btn
    text: info._groupNameText.text
    implicitWidth: 480
    implicitHeight: Math.round(width * 9 / 16)

    FitnessC01Item { id: info }

    Picture {
        anchors.fill: parent
        radius: Theme.radiusM
        color: Theme.surfaceRaised
        field: info._coverImage
        opacity: tile.down ? 0.8 : 1

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            gradient: Gradient {
                GradientStop { position: 0.35; color: Theme.clear }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }

        // The name, and under it what a "|" in the name set apart.
        Column {
            readonly property var lines: info._groupNameText.text.split("\n")

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceM
            spacing: 0

            Heading {
                width: parent.width
                text: parent.lines[0]
                maximumLineCount: 1
            }
            Caption {
                width: parent.width
                visible: text !== ""
                text: parent.lines.slice(1).join(" ")
                color: Theme.text
                font.bold: true
                maximumLineCount: 1
            }
        }
    }
}
