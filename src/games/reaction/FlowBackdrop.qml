import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// The calm ground of the reaction-flow game: an evening sky that deepens upward, soft lights far away and a glowing
// floor, so that the bright orbs stand out in front.
Rectangle {
    id: backdrop

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.flowSkyTop }
        GradientStop { position: 1; color: Theme.flowSkyBottom }
    }

    // Lights out of focus in the distance.
    Repeater {
        model: [
            { x: 0.08, y: 0.18, r: 150, hue: 0 }, { x: 0.22, y: 0.62, r: 90, hue: 6 }, { x: 0.50, y: 0.30, r: 220, hue: 4 },
            { x: 0.80, y: 0.15, r: 120, hue: 1 }, { x: 0.92, y: 0.55, r: 170, hue: 5 }, { x: 0.64, y: 0.70, r: 80, hue: 2 },
            { x: 0.36, y: 0.08, r: 70, hue: 7 }
        ]

        Rectangle {
            required property var modelData

            x: modelData.x * backdrop.width - width / 2
            y: modelData.y * backdrop.height - height / 2
            width: 2 * modelData.r
            height: width
            radius: width / 2
            color: Theme.flowOrbs[modelData.hue]
            opacity: 0.08
        }
    }

    // The floor that the player stands on, lit from the middle.
    Shape {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.34

        ShapePath {
            strokeColor: Theme.clear
            fillGradient: RadialGradient {
                centerX: backdrop.width / 2
                centerY: backdrop.height * 0.34
                centerRadius: backdrop.width * 0.55
                focalX: centerX
                focalY: centerY

                GradientStop { position: 0; color: Qt.rgba(Theme.flowGlow.r, Theme.flowGlow.g, Theme.flowGlow.b, 0.22) }
                GradientStop { position: 1; color: Qt.rgba(Theme.flowGlow.r, Theme.flowGlow.g, Theme.flowGlow.b, 0) }
            }

            startX: 0
            startY: backdrop.height * 0.34
            PathQuad { x: backdrop.width; y: backdrop.height * 0.34; controlX: backdrop.width / 2; controlY: -backdrop.height * 0.12 }
        }
    }
}
