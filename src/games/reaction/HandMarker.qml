import QtQuick
import Korvato.Ui

// Where one of the player's index fingers points: a bright hand in a glowing ring, easy to follow across the room.
Item {
    id: marker

    width: 120
    height: 120
    z: 10

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(Theme.flowGlow.r, Theme.flowGlow.g, Theme.flowGlow.b, 0.25)
        border.color: Theme.flowGlow
        border.width: Theme.stroke + Theme.stroke
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.spaceS
        height: width
        radius: width / 2
        color: Theme.text
    }

    Icon {
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.bottom
        anchors.horizontalCenterOffset: -Theme.spaceS
        anchors.verticalCenterOffset: -Theme.spaceS
        name: "hand-index-thumb-fill"
        size: Theme.iconM
        color: Theme.text
    }
}
