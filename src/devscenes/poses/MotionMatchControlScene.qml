import QtQuick
import Korvato.Devscenes
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// Two hand swipes move a cube the other way, and each draws the path of the hand.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "MotionMatchControl"
        hint: Texts.local("Swipe a hand to one side: the cube moves the other way and comes back, and the hand's path is drawn.")

        PoseFeed { id: feed }
        MotionMatchControl {
            id: control

            source: feed
            moveCube: mover
            rightPath: rightPath
            leftPath: leftPath
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Rectangle {
                id: stage

                width: parent.width
                height: width * 3 / 4
                radius: Theme.radiusS
                color: Theme.sunken
                clip: true

                MotionLine {
                    id: rightPath

                    anchors.fill: parent
                    xy: Qt.size(width, height)
                    color: Theme.info
                }
                MotionLine {
                    id: leftPath

                    anchors.fill: parent
                    xy: Qt.size(width, height)
                    color: Theme.warning
                }
                // The cube rests at the top left of its place, so that where it rests does not wait for the layout.
                Item {
                    anchors.centerIn: parent
                    width: stage.width / 6
                    height: width

                    Rectangle {
                        objectName: "Cube"
                        width: parent.width
                        height: width
                        radius: Theme.radiusS
                        color: Theme.accent

                        MoveCube {
                            id: mover

                            dis: stage.width / 4
                            duration: 0.5
                        }
                    }
                }
                CameraNote { cameraPresent: feed.cameraPresent }
            }
            Body {
                objectName: "MotionMatchSwipes"
                width: parent.width
                text: Texts.local("Swipes to the right: %1, to the left: %2").arg(control.rightSwipes).arg(control.leftSwipes)
            }
        }
    }
}
