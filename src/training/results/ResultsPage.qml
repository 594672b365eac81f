pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Motion
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The results after motion sensing, read from across the room: the pages as tabs, the page in view large, and beside
// it the user's skeleton with the poses that save the clip or start the next video, and the count-down to it.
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

    D06 {
        id: results

        overView: over
        heartView: heart
        okViews: [good0, good1, good2]
        failViews: [bad0, bad1, bad2]
        autoNextCountDown: ring.bar
        matchPoseSave: saveHint.hold
        matchPoseStartNext: nextHint.hold
        saveProgress: saveHint.progress
        startNextProgress: nextHint.progress
        drawBones: [you.bones]
        skipOneFrame: true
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

                IconButton {
                    id: up

                    objectName: "UpPage"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "chevron-left"
                    text: Texts.local("Previous page")
                    color: Theme.surface
                }

                Item {
                    id: pages

                    anchors.fill: parent
                    anchors.leftMargin: up.width + Theme.spaceM
                    anchors.rightMargin: down.width + Theme.spaceM
                    clip: true

                    OverviewPage { id: over; form: results; anchors.fill: parent }
                    HeartPage { id: heart; form: results; anchors.fill: parent }
                    ClipPage { id: good0; form: results; objectName: "OkView0"; anchors.fill: parent }
                    ClipPage { id: good1; form: results; objectName: "OkView1"; anchors.fill: parent }
                    ClipPage { id: good2; form: results; objectName: "OkView2"; anchors.fill: parent }
                    ClipPage { id: bad0; form: results; objectName: "FailView0"; good: false; anchors.fill: parent }
                    ClipPage { id: bad1; form: results; objectName: "FailView1"; good: false; anchors.fill: parent }
                    ClipPage { id: bad2; form: results; objectName: "FailView2"; good: false; anchors.fill: parent }
                }

                IconButton {
                    id: down

                    objectName: "DownPage"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "chevron-right"
                    text: Texts.local("Next page")
                    color: Theme.surface
                }
            }
        }

        // Beside the pages: what the camera sees of the user, and the ways on.
        ColumnLayout {
            Layout.preferredWidth: 560
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.spaceM

            Card {
                Layout.fillHeight: true
                spacing: Theme.spaceS

                Item {
                    id: you

                    property alias bones: skeleton.bones

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 160

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusS
                        color: Theme.sunken
                    }

                    Caption {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: Theme.spaceS
                        text: Texts.local("Swipe a hand sideways to turn the page")
                        width: parent.width - 2 * Theme.spaceS
                        maximumLineCount: 2
                    }

                    TipsSkeleton {
                        id: skeleton

                        anchors.centerIn: parent
                        height: parent.height
                        width: height * 4 / 3
                    }
                }

                PoseHint {
                    id: saveHint

                    Layout.fillWidth: true
                    visible: results.SaveBtn.active
                    picture: "qrc:/qt/qml/Korvato/Training/poses/goalpost.png"
                    text: Texts.local("Hold this pose to save the clip")
                }

                PoseHint {
                    id: nextHint

                    Layout.fillWidth: true
                    picture: "qrc:/qt/qml/Korvato/Training/poses/arms-up.png"
                    text: Texts.local("Hold this pose for the next video")
                }
            }

            NextRing {
                id: ring

                Layout.fillWidth: true
            }

            PrimaryButton {
                objectName: "NextCourse"
                Layout.fillWidth: true
                text: Texts.local("Next video")
                iconName: "skip-forward-fill"
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                SecondaryButton {
                    objectName: "ReplayCourse"
                    Layout.fillWidth: true
                    visible: results.ReplayBtn.active
                    text: Texts.local("Train again")
                    iconName: "arrow-repeat"
                }

                SecondaryButton {
                    objectName: "SaveVideo"
                    Layout.fillWidth: true
                    visible: results.SaveBtn.active
                    text: Texts.local("Save the clip")
                    iconName: "download"
                }
            }
        }
    }
}
