pragma ComponentBehavior: Bound

import QtQuick
import Korvato.Games
import Korvato.Ui

// The ring that bursts from a touched orb, with sparks: bright for a right touch, red for a wrong one.
Item {
    id: ring

    readonly property color tint: behaviour.wrong ? Theme.accent : Theme.flowGlow

    width: 160
    height: 160
    opacity: behaviour.alpha

    CircleAni {
        id: behaviour
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.clear
        border.color: ring.tint
        border.width: Theme.spaceXS
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.spaceS
        radius: width / 2
        color: Theme.clear
        border.color: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.5)
        border.width: Theme.stroke
    }

    Repeater {
        model: 8

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4

            width: Theme.spaceXS + Theme.stroke
            height: width
            radius: width / 2
            color: ring.tint
            x: ring.width / 2 + Math.cos(angle) * (ring.width / 2 + Theme.spaceS) - width / 2
            y: ring.height / 2 + Math.sin(angle) * (ring.height / 2 + Theme.spaceS) - height / 2
        }
    }
}
