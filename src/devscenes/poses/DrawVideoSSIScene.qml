import QtQuick
import Korvato.Devscenes
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// Plays the reference clip of the build as a skeleton.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "DrawVideoSSI"
        hint: Texts.local("The reference motion of a clip, played as a skeleton, over and over.")

        DrawVideoSSI {
            id: player

            videoDraw: bones
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Rectangle {
                width: parent.width
                height: width * 3 / 4
                radius: Theme.radiusS
                color: Theme.sunken
                clip: true

                DrawBones {
                    id: bones

                    anchors.fill: parent
                    lineWidth: Theme.spaceXS / 2
                    visible: player.frameCount > 0
                }
                Body {
                    objectName: "DrawVideoSSIMissing"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceL
                    horizontalAlignment: Text.AlignHCenter
                    visible: player.frameCount === 0
                    text: player.missing ? Texts.local("The reference clip cannot be read.")
                                         : Texts.local("The reference clip holds no frames.")
                }
            }
            Body {
                objectName: "DrawVideoSSIFrames"
                width: parent.width
                visible: player.frameCount > 0
                text: Texts.local("%1 frames, now at %2").arg(player.frameCount).arg(player.stamp)
            }
        }
    }
}
