import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The video bar of a training page: pause, the neighbouring videos, progress and time left, and the resolution.
// It fades out after some seconds of playback and comes back at a touch.
Item {
    id: bar

    required property TrainingForm form
    property alias video: video
    /// Controls that the page adds at the end of the bar.
    default property alias tools: extra.data

    implicitHeight: panel.implicitHeight

    FitnessVideo { id: video }

    Rectangle {
        id: panel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: layout.implicitHeight + 2 * Theme.spaceM
        opacity: video.menuShown ? 1 : 0
        enabled: video.menuShown
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 0.4; color: Theme.scrim }
        }

        Behavior on opacity { NumberAnimation { duration: 400 } }

        RowLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: Theme.spaceM
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            spacing: Theme.spaceM

            // A neighbour that the course lacks looks unavailable; a press still says so.
            IconButton {
                objectName: "LastVideo"
                iconName: "skip-start-fill"
                text: Texts.local("Previous video")
                opacity: bar.form.LastVideoAvailable.active ? 1 : Theme.disabledOpacity
            }
            IconButton {
                readonly property bool paused: bar.form.PauseUI.active

                field: bar.form.PauseButton
                iconName: paused ? "play-fill" : "pause-fill"
                text: paused ? Texts.local("Continue") : Texts.local("Pause")
                color: Theme.accent
            }
            IconButton {
                objectName: "NextVideo"
                iconName: "skip-end-fill"
                text: Texts.local("Next video")
                opacity: bar.form.NextVideoAvailable.active ? 1 : Theme.disabledOpacity
            }

            // The bar stays where the pointer holds it, and the video goes there when it lets go.
            Item {
                id: track

                objectName: "Process"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.controlHeight
                Accessible.role: Accessible.Slider
                Accessible.name: Texts.local("Progress")

                ProgressBar {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: drag.pressed ? drag.share : video.processValue
                }
                Rectangle {
                    x: (drag.pressed ? drag.share : video.processValue) * track.width - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.spaceM
                    height: width
                    radius: width / 2
                    color: Theme.text
                }
                MouseArea {
                    id: drag

                    property real share: 0

                    anchors.fill: parent
                    onPressed: mouse => {
                        share = Math.max(0, Math.min(1, mouse.x / width))
                        video.BeginDrag()
                    }
                    onPositionChanged: mouse => share = Math.max(0, Math.min(1, mouse.x / width))
                    onReleased: video.EndDrag(share)
                    onCanceled: video.CancelDrag()
                }
            }

            Text {
                objectName: "VideoTime"
                text: video.videoTime
                color: Theme.text
                font.pixelSize: Theme.fontMat
                font.bold: true
            }

            Dropdown {
                field: bar.form.ResolutionDropDown
                // Choosing pauses, as a look at the list would otherwise miss the moves.
                onPressedChanged: if (pressed) bar.form.PauseCourse()
            }

            Row {
                id: extra

                spacing: Theme.spaceS
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height / 2
        visible: video.stalled
    }
}
