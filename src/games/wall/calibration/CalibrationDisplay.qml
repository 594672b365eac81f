pragma ComponentBehavior: Bound

import QtQuick
import Korvato.Games
import Korvato.Motion
import Korvato.Ui

// The box calibration of the wall game, over the scene: a frame to stand in, white while the player is at the right
// distance and red otherwise, the hint above it and the hold ring beside it. The body-size check runs all the time
// the scene is loaded; the display ("CalibrationCanvas") only while a calibration runs.
Item {
    id: root

    property alias calibration: calibration
    property alias checkHumanSize: sizeCheck
    /// What the menu's exit hides, and the next calibration shows again.
    property alias canvas: canvas

    anchors.fill: parent

    CheckHumanSize { id: sizeCheck }

    Item {
        id: canvas

        objectName: "CalibrationCanvas"
        anchors.fill: parent

        Calibration {
            id: calibration

            checkHumanSize: sizeCheck
            matchPose: ring.progress
            rightColor: Theme.text
            wrongColor: Theme.bonePoor
        }

        Item {
            objectName: "CalibrationParent"
            anchors.fill: parent
            visible: calibration.CalibrationParent.active

            // Where the player should stand: the height of a body at the right distance, in the middle.
            Item {
                id: box

                objectName: "CalibrationBox"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: Theme.spaceM
                width: 540
                height: 880
                visible: calibration.calibrationBox.active

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusL
                    color: Theme.clear
                    border.color: calibration.calibrationBox.color
                    border.width: Theme.spaceXS
                    opacity: 0.9
                }

                // Corner marks, thicker, so the frame reads from across the room.
                Repeater {
                    model: 4

                    Item {
                        id: corner

                        required property int index
                        readonly property bool atRight: index % 2 === 1
                        readonly property bool atBottom: index >= 2

                        x: corner.atRight ? box.width - width : 0
                        y: corner.atBottom ? box.height - height : 0
                        width: 120
                        height: 120

                        Rectangle {
                            x: 0
                            y: corner.atBottom ? corner.height - height : 0
                            width: corner.width
                            height: Theme.spaceS
                            radius: height / 2
                            color: calibration.calibrationBox.color
                        }
                        Rectangle {
                            x: corner.atRight ? corner.width - width : 0
                            y: 0
                            width: Theme.spaceS
                            height: corner.height
                            radius: width / 2
                            color: calibration.calibrationBox.color
                        }
                    }
                }
            }

            // The hint, read from the mat, beside the box as the ring is on its other side.
            Rectangle {
                anchors.right: box.left
                anchors.rightMargin: Theme.spaceL
                anchors.verticalCenter: box.verticalCenter
                anchors.verticalCenterOffset: -Theme.spaceXL
                width: 620
                height: hint.implicitHeight + 2 * Theme.spaceM
                radius: Theme.radiusL
                color: Theme.scrim

                Text {
                    id: hint

                    objectName: "CalibrationHint"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceM
                    text: calibration.promptText.text
                    color: Theme.text
                    font.pixelSize: Theme.fontMat
                    font.bold: true
                    lineHeight: 0.9
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            PoseHoldRing {
                id: ring

                objectName: "CalibrationRing"
                anchors.left: box.right
                anchors.leftMargin: Theme.spaceXL
                anchors.verticalCenter: box.verticalCenter
                width: 280
                height: 280
                thickness: Theme.spaceS
            }
        }
    }
}
