import QtQuick
import QtQuick.Layouts
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// The engine's video player on one clip in four resolutions, driven by the keys.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "TestVideo"
        hint: Texts.local("Return plays or pauses. A, S and D switch to the 480p, 720p and 1080p clip where it is; F goes to 5 s.")

        TestVideo {
            id: video

            surface: picture
            video1: "Assets/Korvato/Devscenes/TestVideo/360.mp4"
            video2: "Assets/Korvato/Devscenes/TestVideo/480.mp4"
            video3: "Assets/Korvato/Devscenes/TestVideo/720.mp4"
            video4: "Assets/Korvato/Devscenes/TestVideo/1080.mp4"
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Rectangle {
                width: parent.width
                height: width * 9 / 16
                radius: Theme.radiusS
                color: Theme.cameraGround

                VideoSurface {
                    id: picture

                    objectName: "TestVideoSurface"
                    anchors.fill: parent
                }
            }

            Card {
                width: parent.width

                Body {
                    objectName: "TestVideoClip"
                    Layout.fillWidth: true
                    text: ["", "360p", "480p", "720p", "1080p"][video.clip] ?? ""
                }
                Body {
                    objectName: "TestVideoState"
                    Layout.fillWidth: true
                    text: video.playing ? Texts.local("Playing") : Texts.local("Paused")
                    color: Theme.textSecondary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceS

                    Body {
                        text: Texts.local("Position (s)")
                        color: Theme.textSecondary
                    }
                    Body {
                        field: video.position
                        Layout.fillWidth: true
                        color: Theme.textSecondary
                    }
                }
                Body {
                    field: video.failure
                    Layout.fillWidth: true
                    visible: text !== ""
                    color: Theme.warning
                }
            }
        }
    }
}
