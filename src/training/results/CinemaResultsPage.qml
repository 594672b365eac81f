import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The results after cinema or AR training: the overview and the heart rate as tabs, and beside them the ways on with
// the count-down to the next video.
Page {
    id: page

    title: results.CourseNameText.text
    actions: [
        Tag {
            anchors.verticalCenter: parent?.verticalCenter
            field: results.ProcessText
            text: results.ProcessText.text
            tint: Theme.textSecondary
        }
    ]

    D06_1 {
        id: results

        overView: over
        heartView: heart
        autoNextCountDown: ring.bar
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.topMargin: 0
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
            Layout.preferredWidth: 560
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
                        width: 240
                        height: 240
                    }

                    Body {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: ring.counting
                        text: Texts.local("The next video starts soon")
                        font.pixelSize: Theme.fontHeading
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
