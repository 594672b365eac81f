import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Plays the address typed in the field in the streaming video player.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "SetPlayURL"
        hint: Texts.local("Type the address or path of a video and play it in the streaming player.")

        SetPlayURL { id: player; surface: picture }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            InputField {
                width: parent.width
                field: player.url
                iconName: "link-45deg"
                placeholderText: Texts.local("Video address")
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            PrimaryButton {
                width: parent.width
                field: player.play
                text: Texts.local("Play")
            }
            Body {
                field: player.playState
                width: parent.width
                color: Theme.textSecondary
            }
            Rectangle {
                width: parent.width
                height: width * 9 / 16
                radius: Theme.radiusS
                color: Theme.cameraGround

                VideoSurface {
                    id: picture

                    anchors.fill: parent
                }
            }
        }
    }
}
