pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Games
import Korvato.Ui

// A torch on its stand, planted on the ground: an iron basket with a face that wakes up when it is lit. The box is
// the basket, where a hand lights it; the pole reaches down to the bottom of the parent.
Item {
    id: stand

    property alias torch: behaviour
    property real burst: 0

    width: 150
    height: 150

    Torch {
        id: behaviour

        promptPoint: promptPoint
        onFiresChanged: sparks.restart()
    }

    NumberAnimation {
        id: sparks

        target: stand
        property: "burst"
        from: 0
        to: 1
        duration: 700
        easing.type: Easing.OutCubic
    }

    // The pole and its feet.
    Rectangle {
        id: pole

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.7
        width: 30
        height: Math.max(0, (stand.parent ? stand.parent.height : 0) - stand.y - y)
        color: Theme.gameWood
        border.color: Theme.gameWoodDark
        border.width: Theme.stroke
    }
    Rectangle {
        anchors.horizontalCenter: pole.horizontalCenter
        anchors.bottom: pole.bottom
        width: 140
        height: 28
        radius: 14
        color: Theme.gameWoodDark
    }

    // What is left of its time: a ring that empties, red when it flashes.
    Shape {
        anchors.fill: parent
        anchors.margins: -26
        visible: behaviour.timeShare > 0 && !behaviour.fireOn

        ShapePath {
            strokeColor: behaviour.isFlashing ? Theme.accent : Theme.gameFlameCore
            strokeWidth: 12
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: stand.width / 2 + 26
                centerY: stand.height / 2 + 26
                radiusX: stand.width / 2 + 14
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * behaviour.timeShare
            }
        }
    }

    // The flashing look: a halo that blinks in the last second.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.25
        height: width
        radius: width / 2
        color: Theme.clear
        border.color: Theme.accent
        border.width: 10
        visible: behaviour.isFlashing
        SequentialAnimation on opacity {
            running: behaviour.isFlashing
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.1; duration: 120 }
            NumberAnimation { from: 0.1; to: 1; duration: 120 }
        }
    }

    Flame {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: -10
        width: 150
        height: 210
        burning: behaviour.fireOn
    }

    // The basket, with its face.
    Shape {
        id: basket

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.35
        width: parent.width
        height: parent.height * 0.45

        ShapePath {
            strokeColor: Theme.gameWoodDark
            strokeWidth: Theme.stroke
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: basket.height
                GradientStop { position: 0; color: Theme.gameWood }
                GradientStop { position: 1; color: Theme.gameWoodDark }
            }
            startX: 0; startY: 0
            PathLine { x: basket.width; y: 0 }
            PathLine { x: basket.width * 0.78; y: basket.height }
            PathLine { x: basket.width * 0.22; y: basket.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Row {
        anchors.horizontalCenter: basket.horizontalCenter
        y: basket.y + basket.height * 0.28
        spacing: 34

        Repeater {
            model: 2

            Rectangle {
                width: 18
                height: behaviour.fireOn ? 18 : 6
                radius: 9
                color: Theme.overlay
                Behavior on height { NumberAnimation { duration: 150 } }
            }
        }
    }
    Rectangle {
        anchors.horizontalCenter: basket.horizontalCenter
        y: basket.y + basket.height * 0.62
        width: behaviour.fireOn ? 34 : 20
        height: behaviour.fireOn ? 16 : 6
        radius: height / 2
        color: Theme.overlay
    }

    // Sparks when it is lit.
    Repeater {
        model: 12

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 6

            width: 16
            height: 16
            radius: 8
            color: index % 2 ? Theme.gameFlameCore : Theme.gameFlame
            visible: stand.burst > 0 && stand.burst < 1
            opacity: 1 - stand.burst
            x: stand.width / 2 - 8 + Math.cos(angle) * 190 * stand.burst
            y: stand.height / 2 - 8 - Math.sin(angle) * 190 * stand.burst
        }
    }

    Item {
        id: promptPoint

        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
    }
}
