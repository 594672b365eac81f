pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The results after motion sensing, read from across the room: the pages as tabs, the page in view large, and beside
// it the user's skeleton with the poses that save the clip or start the next video, and the count-down to it.
Page {
    id: page

    showHeader: false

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

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                IconButton {
                    objectName: "UpPage"
                    size: Theme.compactHeight
                    iconName: "chevron-left"
                    text: Texts.local("Previous page")
                    color: Theme.surface
                }

                ResultTabs {
                    Layout.fillWidth: true
                    form: results
                }

                IconButton {
                    objectName: "DownPage"
                    size: Theme.compactHeight
                    iconName: "chevron-right"
                    text: Texts.local("Next page")
                    color: Theme.surface
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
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

            // Under the pages that it turns, where a line of mat-sized words fits.
            Body {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Texts.local("Swipe a hand sideways to turn the page")
                font.pixelSize: Theme.fontMat
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        // Beside the pages: what the camera sees of the user, the poses that act hands-free, and the ways on.
        ColumnLayout {
            Layout.preferredWidth: 640
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.spaceS

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radiusM
                color: Theme.surface
                border.color: Theme.line
                border.width: Theme.hairline

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceS
                    spacing: Theme.spaceS

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // The user's skeleton is never squeezed out by the hints below it.
                        Layout.minimumHeight: 200
                        radius: Theme.radiusS
                        color: Theme.sunken
                        clip: true

                        TipsSkeleton {
                            id: you

                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height * 4 / 3)
                            height: width * 3 / 4
                            visible: results.UserSeen.active
                        }

                        Body {
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.spaceS
                            horizontalAlignment: Text.AlignHCenter
                            visible: !results.UserSeen.active
                            text: Texts.local("Step in front of the camera")
                            font.pixelSize: Theme.fontMat
                            fontSizeMode: Text.Fit
                            minimumPixelSize: Theme.fontHeading
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceS

                        PoseHint {
                            id: saveHint

                            Layout.fillWidth: true
                            // Out of sight but still watching, so that a hold anywhere ends the count-down.
                            Layout.preferredHeight: results.SaveBtn.active ? implicitHeight : 0
                            opacity: results.SaveBtn.active ? 1 : 0
                            clip: true
                            picture: "qrc:/qt/qml/Korvato/Training/poses/left-hand-up.png"
                            text: Texts.local("Hold to save the clip")
                        }

                        PoseHint {
                            id: nextHint

                            Layout.fillWidth: true
                            picture: "qrc:/qt/qml/Korvato/Training/poses/right-arm-out.png"
                            text: Texts.local("Hold for the next video")
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                NextRing { id: ring }

                PrimaryButton {
                    objectName: "NextCourse"
                    Layout.fillWidth: true
                    text: Texts.local("Next video")
                    iconName: "skip-forward-fill"
                }
            }

            // Training again is offered beside the figures, saving beside a clip.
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
