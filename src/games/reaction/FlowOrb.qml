pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Games
import Korvato.Ui

// A numbered orb of the reaction-flow game: a glowing ball with a face and its number, and round it a ring that
// empties as the round's five seconds pass. The item is the circle that a touch must reach.
Item {
    id: orb

    objectName: "CirclePoint"
    readonly property int number: parseInt(behaviour.orderText) || 1
    readonly property color hue: Theme.flowOrbs[(number - 1) % Theme.flowOrbs.length]

    width: 160
    height: 160
    z: 1

    CirclePoint {
        id: behaviour
    }

    Item {
        anchors.fill: parent
        scale: behaviour.popScale

        // The glow about it.
        Shape {
            anchors.centerIn: parent
            width: orb.width * 1.7
            height: width

            ShapePath {
                strokeColor: Theme.clear
                fillGradient: RadialGradient {
                    centerX: orb.width * 0.85
                    centerY: orb.width * 0.85
                    centerRadius: orb.width * 0.85
                    focalX: centerX
                    focalY: centerY

                    GradientStop { position: 0.45; color: Qt.rgba(orb.hue.r, orb.hue.g, orb.hue.b, 0.55) }
                    GradientStop { position: 1; color: Qt.rgba(orb.hue.r, orb.hue.g, orb.hue.b, 0) }
                }

                PathAngleArc {
                    centerX: orb.width * 0.85
                    centerY: orb.width * 0.85
                    radiusX: orb.width * 0.85
                    radiusY: radiusX
                    sweepAngle: 360
                }
            }
        }

        // The ball, lit from the upper left.
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Qt.lighter(orb.hue, 1.35)
                strokeWidth: Theme.stroke
                fillGradient: RadialGradient {
                    centerX: orb.width * 0.5
                    centerY: orb.height * 0.5
                    centerRadius: orb.width * 0.5
                    focalX: orb.width * 0.36
                    focalY: orb.height * 0.3

                    GradientStop { position: 0; color: Qt.lighter(orb.hue, 1.45) }
                    GradientStop { position: 0.6; color: orb.hue }
                    GradientStop { position: 1; color: Qt.darker(orb.hue, 1.5) }
                }

                PathAngleArc {
                    centerX: orb.width / 2
                    centerY: orb.height / 2
                    radiusX: orb.width / 2 - Theme.stroke
                    radiusY: radiusX
                    sweepAngle: 360
                }
            }
        }

        // Eyes that look up at the player.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: orb.height * 0.14
            spacing: orb.width * 0.16

            Repeater {
                model: 2

                Rectangle {
                    width: orb.width * 0.09
                    height: width * 1.25
                    radius: width / 2
                    color: Theme.overlay
                }
            }
        }

        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: orb.height * 0.07
            text: behaviour.orderText
            color: Theme.text
            style: Text.Outline
            styleColor: Qt.darker(orb.hue, 2.2)
            font.pixelSize: Theme.fontHeadline + Theme.spaceXS
            font.weight: Font.Black
        }

        // The time left of the round, running out clockwise.
        Shape {
            anchors.centerIn: parent
            width: orb.width + 2 * Theme.spaceS
            height: width

            ShapePath {
                strokeColor: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.18)
                strokeWidth: Theme.spaceXS
                fillColor: Theme.clear

                PathAngleArc {
                    centerX: orb.width / 2 + Theme.spaceS
                    centerY: centerX
                    radiusX: orb.width / 2 + Theme.spaceS - Theme.spaceXS / 2
                    radiusY: radiusX
                    sweepAngle: 360
                }
            }

            ShapePath {
                strokeColor: Theme.text
                strokeWidth: Theme.spaceXS
                fillColor: Theme.clear
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: orb.width / 2 + Theme.spaceS
                    centerY: centerX
                    radiusX: orb.width / 2 + Theme.spaceS - Theme.spaceXS / 2
                    radiusY: radiusX
                    startAngle: -90 + 360 * behaviour.fill
                    sweepAngle: 360 * (1 - behaviour.fill)
                }
            }
        }
    }
}
