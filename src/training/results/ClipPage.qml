import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// One clip of the run on the course player, with its accuracy and where it lies in the video.
SlidingPage {
    id: page

    property bool good: true

    PlayReplayVideo { id: clip }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spaceL

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: width * 9 / 16
            Layout.alignment: Qt.AlignVCenter
            radius: Theme.radiusM
            color: Theme.sunken
            clip: true

            Icon {
                anchors.centerIn: parent
                name: "film"
                color: Theme.muted
                size: Theme.iconL
                visible: !surface.shown
            }

            VideoSurface {
                id: surface

                anchors.fill: parent

                AutoAddMediaPlayerToUI {}
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 460
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spaceS

            Body {
                Layout.fillWidth: true
                text: page.good ? Texts.local("Good move") : Texts.local("Needs work")
                color: page.good ? Theme.success : Theme.warning
                font.pixelSize: Theme.fontMat
                font.bold: true
                maximumLineCount: 2
            }

            Body {
                text: Texts.local("Accuracy")
                font.pixelSize: Theme.fontMat
                color: Theme.textSecondary
            }

            RowLayout {
                spacing: Theme.spaceXS

                Body {
                    field: clip.AccuracyText
                    font.pixelSize: Theme.fontGiant
                    font.bold: true
                    color: page.good ? Theme.success : Theme.warning
                    wrapMode: Text.NoWrap
                }

                Text {
                    Layout.alignment: Qt.AlignBaseline
                    font.pixelSize: Theme.fontMat
                    text: "%"
                    color: Theme.textSecondary
                }
            }

            GridLayout {
                Layout.topMargin: Theme.spaceM
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spaceS
                rowSpacing: 0

                Body {
                    Layout.columnSpan: 2
                    text: Texts.local("In the video")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontMat
                }

                Body {
                    text: Texts.local("From")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontMat
                    wrapMode: Text.NoWrap
                }

                Body {
                    Layout.fillWidth: true
                    field: clip.StartTimeText
                    font.pixelSize: Theme.fontMat
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontTitle
                }

                Body {
                    text: Texts.local("To")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontMat
                    wrapMode: Text.NoWrap
                }

                Body {
                    Layout.fillWidth: true
                    field: clip.EndTimeText
                    font.pixelSize: Theme.fontMat
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontTitle
                }
            }
        }
    }
}
