import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The results after cinema or AR training: the overview and the heart rate as tabs, and beside them the ways on with
// the count-down to the next video.
Page {
    id: page

    showHeader: false

    D06_1 {
        id: results

        overView: over
        heartView: heart
        autoNextCountDown: ring.bar
    }

    ResultsHeader {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spaceS
        anchors.rightMargin: Theme.pageMargin
        form: results
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.topMargin: header.y + header.height + Theme.spaceS
        spacing: Theme.spaceL

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spaceM

            ResultTabs {
                Layout.fillWidth: true
                form: results
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                OverviewPage { id: over; form: results; anchors.fill: parent }
                HeartPage { id: heart; form: results; anchors.fill: parent }
            }
        }

        // Beside the pages: the count-down to the next video and the ways on.
        ColumnLayout {
            Layout.preferredWidth: 640
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.spaceM

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: Theme.spaceM

                    NextRing {
                        id: ring

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 280
                        height: 280
                    }

                    Body {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: ring.counting
                        text: Texts.local("The next video starts soon")
                        font.pixelSize: Theme.fontMat
                    }
                }
            }

            PrimaryButton {
                objectName: "NextCourse"
                Layout.fillWidth: true
                text: Texts.local("Next video")
                iconName: "skip-forward-fill"
            }

            SecondaryButton {
                objectName: "ReplayCourse"
                Layout.fillWidth: true
                text: Texts.local("Train again")
                iconName: "arrow-repeat"
            }
        }
    }
}
