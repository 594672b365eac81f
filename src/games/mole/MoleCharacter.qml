pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Games
import Korvato.Ui

// What pops out of a hole, drawn from its animator's state: a brown mole, a red mole or a heart. It rises out of
// the pit as it appears, ducks when struck (with stars), laughs and shakes when a red mole is struck, and a heart
// floats up and fades when it is collected.
Item {
    id: character

    required property HoleObj obj
    property string kind: "mole"
    readonly property int state_: obj.state
    readonly property real p: obj.progress
    readonly property bool bad: kind === "bad"
    readonly property bool dizzy: state_ === HoleObj.Hit
    readonly property bool laughing: state_ === HoleObj.Wrong
    // 0 is down in the pit, 1 fully out.
    readonly property real rise: state_ === HoleObj.Appearing ? 1 - Math.pow(1 - p, 3)
        : state_ === HoleObj.Showing ? 1
        : state_ === HoleObj.Hiding ? 1 - p * p
        : state_ === HoleObj.Hit ? (p < 0.35 ? 1 : 1 - Math.pow((p - 0.35) / 0.65, 2))
        : state_ === HoleObj.Wrong ? (p < 0.5 ? 1 : 1 - Math.pow((p - 0.5) / 0.5, 2))
        : state_ === HoleObj.Get ? 1 + p * 0.8
        : 0

    width: 220
    height: 240

    Item {
        id: body

        width: parent.width
        height: parent.height
        visible: character.state_ !== HoleObj.Hidden
        y: (1 - character.rise) * (character.height + 20)
        opacity: character.state_ === HoleObj.Get ? 1 - character.p : 1
        // A struck mole is squashed for a moment; a laughing red one shakes.
        transform: [
            Scale {
                origin.x: body.width / 2
                origin.y: body.height
                yScale: character.state_ === HoleObj.Hit && character.p < 0.35 ? 0.82 : 1
                xScale: character.state_ === HoleObj.Hit && character.p < 0.35 ? 1.12 : 1
            },
            Translate {
                x: character.state_ === HoleObj.Wrong ? 14 * Math.sin(character.p * Math.PI * 8) : 0
            }
        ]

        Item {
            anchors.fill: parent
            visible: character.kind !== "heart"

            // Body
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 200
                height: 300
                radius: 100
                color: character.bad ? Theme.moleBadFur : Theme.moleFur
                border.color: Theme.moleInk
                border.width: 5
            }
            // Ears
            Repeater {
                model: [-1, 1]

                Rectangle {
                    required property int modelData

                    x: 110 - 22 + modelData * 78
                    y: 12
                    width: 44
                    height: 44
                    radius: 22
                    color: character.bad ? Theme.moleBadFur : Theme.moleFur
                    border.color: Theme.moleInk
                    border.width: 5
                    z: -1
                }
            }
            // Belly
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: 130
                height: 140
                radius: 65
                color: Theme.moleSnout
                opacity: 0.55
            }
            // Eyes: round, crossed when struck, angry on a red mole
            Repeater {
                model: [-1, 1]

                Item {
                    required property int modelData

                    x: 110 - 24 + modelData * 40
                    id: eye
                    y: 62
                    width: 48
                    height: 48

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.text
                        border.color: Theme.moleInk
                        border.width: 4
                    }
                    Rectangle {
                        visible: !character.dizzy
                        x: 14 + eye.modelData * -3
                        y: 14
                        width: 22
                        height: 24
                        radius: 11
                        color: Theme.moleInk
                    }
                    Text {
                        visible: character.dizzy
                        anchors.centerIn: parent
                        text: "×"
                        color: Theme.moleInk
                        font.pixelSize: 46
                        font.weight: Font.Black
                    }
                    // Brows of a red mole
                    Rectangle {
                        visible: character.bad
                        x: 2
                        y: -14
                        width: 46
                        height: 10
                        radius: 5
                        color: Theme.moleInk
                        rotation: eye.modelData * 20
                    }
                }
            }
            // Snout, nose and teeth
            Rectangle {
                id: snout

                anchors.horizontalCenter: parent.horizontalCenter
                y: 112
                width: 104
                height: 66
                radius: 33
                color: Theme.moleSnout
                border.color: Theme.moleInk
                border.width: 4
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 114
                width: 40
                height: 28
                radius: 14
                color: character.bad ? Theme.moleInk : Theme.accent
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 168
                width: character.laughing ? 56 : 34
                height: character.laughing ? 34 : 22
                radius: 6
                color: character.laughing ? Theme.moleInk : Theme.text
                border.color: Theme.moleInk
                border.width: 3
            }
            // Stars about a struck mole's head
            Repeater {
                model: 3

                Text {
                    required property int index

                    visible: character.dizzy
                    x: 110 - 20 + 90 * Math.cos(character.p * 9 + index * 2.1)
                    y: 10 + 24 * Math.sin(character.p * 9 + index * 2.1)
                    text: "★"
                    color: Theme.warning
                    style: Text.Outline
                    styleColor: Theme.moleInk
                    font.pixelSize: 48
                }
            }
        }

        Item {
            anchors.fill: parent
            visible: character.kind === "heart"

            Shape {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 200
                height: 190

                ShapePath {
                    fillColor: Theme.moleHeart
                    strokeColor: Theme.moleInk
                    strokeWidth: 5
                    startX: 100; startY: 180
                    PathCubic { x: 0; y: 60; control1X: 40; control1Y: 140; control2X: 0; control2Y: 110 }
                    PathArc { x: 100; y: 40; radiusX: 50; radiusY: 50 }
                    PathArc { x: 200; y: 60; radiusX: 50; radiusY: 50 }
                    PathCubic { x: 100; y: 180; control1X: 200; control1Y: 110; control2X: 160; control2Y: 140 }
                }
            }
            Rectangle {
                x: 58; y: 62; width: 26; height: 40; radius: 13
                color: Theme.text
                opacity: 0.6
                rotation: -25
            }
            Repeater {
                model: [-1, 1]

                Rectangle {
                    required property int modelData

                    x: 110 - 9 + modelData * 30
                    y: 100
                    width: 18
                    height: 22
                    radius: 9
                    color: Theme.moleInk
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 132
                width: 44
                height: 14
                radius: 7
                color: Theme.moleInk
            }
        }
    }
}
