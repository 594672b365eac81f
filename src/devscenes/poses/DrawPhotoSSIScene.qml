pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Devscenes
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// Shows a stored pose as a skeleton, which can turn.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "DrawPhotoSSI"
        hint: Texts.local("Choose a stored pose to see its skeleton. Rotate turns it a little every frame.")

        DrawPhotoSSI {
            id: viewer

            photoDraw: bones
            rotateTool: turner
        }

        Column {
            id: header

            width: parent.width
            spacing: Theme.spaceM

            Rectangle {
                width: parent.width
                height: width * 3 / 4
                radius: Theme.radiusS
                color: Theme.sunken
                clip: true

                Item {
                    objectName: "DrawPhotoSSIPose"
                    anchors.fill: parent

                    RotateTool { id: turner }
                    DrawBones {
                        id: bones

                        objectName: "DrawPhotoSSIBones"
                        anchors.fill: parent
                        lineWidth: Theme.spaceXS / 2
                    }
                }
                Body {
                    objectName: "DrawPhotoSSIState"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceL
                    horizontalAlignment: Text.AlignHCenter
                    visible: viewer.state !== DrawPhotoSSI.Shown
                    text: viewer.state === DrawPhotoSSI.Nobody ? Texts.local("Nobody was seen when this pose was captured.")
                        : viewer.state === DrawPhotoSSI.Missing ? Texts.local("This pose's file cannot be read.")
                        : viewer.state === DrawPhotoSSI.Unreadable ? Texts.local("This file holds no pose.")
                        : Texts.local("There are no stored poses. Capture one with SavePhotoSSI.")
                }
            }
            Row {
                spacing: Theme.spaceS

                Switch {
                    id: rotate

                    objectName: "RotateSwitch"
                    text: Texts.local("Rotate")
                    checked: turner.rotate
                    onToggled: turner.rotate = checked
                }
                Body {
                    anchors.verticalCenter: rotate.verticalCenter
                    text: Texts.local("Rotate")
                }
            }
        }

        // The captures may be many: the choices scroll.
        Flickable {
            anchors.top: header.bottom
            anchors.topMargin: Theme.spaceM
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: choices.implicitHeight
            clip: true

            Flow {
                id: choices

                width: parent.width
                spacing: Theme.spaceS

                Repeater {
                    model: viewer.choices

                    Chip {
                        required property string modelData
                        required property int index

                        objectName: "PoseChoice_" + modelData
                        text: modelData
                        checked: index === viewer.chosen
                        onClicked: viewer.choose(index)
                    }
                }
            }
        }
    }
}
