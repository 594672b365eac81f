import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// A flickering flame standing on the bottom centre of its box, with a warm glow around it.
Item {
    id: flame

    property bool burning: true
    property real flicker: 1

    opacity: burning ? 1 : 0
    scale: burning ? 1 : 0.2
    transformOrigin: Item.Bottom

    Behavior on opacity { NumberAnimation { duration: 160 } }
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

    SequentialAnimation {
        running: flame.burning && flame.visible
        loops: Animation.Infinite
        NumberAnimation { target: flame; property: "flicker"; to: 1.12; duration: 180; easing.type: Easing.InOutSine }
        NumberAnimation { target: flame; property: "flicker"; to: 0.94; duration: 220; easing.type: Easing.InOutSine }
        NumberAnimation { target: flame; property: "flicker"; to: 1.05; duration: 160; easing.type: Easing.InOutSine }
        NumberAnimation { target: flame; property: "flicker"; to: 1; duration: 200; easing.type: Easing.InOutSine }
    }

    // The light it throws.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 2.6
        height: width
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 0.5; color: Theme.gameGlow }
            GradientStop { position: 1; color: Theme.clear }
        }
        opacity: 0.55 * flame.flicker
    }

    Shape {
        id: outer

        anchors.fill: parent
        transform: Scale { origin.x: outer.width / 2; origin.y: outer.height; yScale: flame.flicker }

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: outer.height; x2: 0; y2: 0
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 0.6; color: Theme.gameFlame }
                GradientStop { position: 1; color: Theme.gameFlameCore }
            }
            startX: outer.width / 2; startY: 0
            PathCubic {
                x: outer.width / 2; y: outer.height
                control1X: outer.width * 1.15; control1Y: outer.height * 0.45
                control2X: outer.width * 1.05; control2Y: outer.height
            }
            PathCubic {
                x: outer.width / 2; y: 0
                control1X: -outer.width * 0.05; control1Y: outer.height
                control2X: -outer.width * 0.15; control2Y: outer.height * 0.45
            }
        }
    }

    Shape {
        id: inner

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width * 0.5
        height: parent.height * 0.55
        transform: Scale { origin.x: inner.width / 2; origin.y: inner.height; yScale: 2 - flame.flicker }

        ShapePath {
            strokeWidth: -1
            fillColor: Theme.gameFlameCore
            startX: inner.width / 2; startY: 0
            PathCubic {
                x: inner.width / 2; y: inner.height
                control1X: inner.width * 1.1; control1Y: inner.height * 0.5
                control2X: inner.width; control2Y: inner.height
            }
            PathCubic {
                x: inner.width / 2; y: 0
                control1X: 0; control1Y: inner.height
                control2X: -inner.width * 0.1; control2Y: inner.height * 0.5
            }
        }
    }
}
