import QtQuick
import Korvato.Devscenes
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// Captures the pose that the camera sees to a file when Return is pressed.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "SavePhotoSSI"
        hint: Texts.local("Stand in front of the camera and press Return: your pose is saved as a new file.")

        SavePhotoSSI {
            id: capture

            rawImage: picture
            drawbones: bones
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Rectangle {
                width: parent.width
                height: width * 3 / 4
                radius: Theme.radiusS
                color: Theme.cameraGround
                clip: true

                CameraPicture {
                    id: picture

                    objectName: "SavePhotoSSIPicture"
                    anchors.fill: parent

                    DrawBones {
                        id: bones

                        anchors.fill: parent
                        lineWidth: Theme.spaceXS / 2
                    }
                }
                CameraNote { cameraPresent: capture.cameraPresent }
            }
            Body {
                objectName: "SavePhotoSSIPerson"
                width: parent.width
                visible: capture.cameraPresent
                text: capture.personSeen ? Texts.local("A person is seen: Return saves this pose.")
                                         : Texts.local("Nobody is seen: Return saves an empty pose.")
            }
            Body {
                objectName: "SavePhotoSSIFile"
                width: parent.width
                visible: capture.lastFile !== ""
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: (capture.lastFileEmpty ? Texts.local("Saved, with nobody in it: %1")
                                             : Texts.local("Saved: %1")).arg(capture.lastFile)
            }
            Body {
                objectName: "SavePhotoSSIFailure"
                width: parent.width
                visible: capture.failure !== ""
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: Theme.warning
                text: Texts.local("Not saved: %1").arg(capture.failure)
            }
        }
    }
}
