pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The wall game's result over its scene: the score, the best combo, the judgements and the time played, and the two
// ways on, by touch or by holding the pose pictured above each. After a finished run the scene's leaderboard shows
// at the right.
Page {
    id: page

    canGoBack: false
    color: Theme.overlay

    G06_ScorePage {
        id: form

        matchPoseSave: holdReplay
        matchPoseStartNext: holdBack
        drawBones: [skeleton.bones]
        leaderboardPlace: leaderboardPlace
    }

    MatchPose { id: holdReplay; orgSSIData: [":/qt/qml/Korvato/Training/poses/arms-up.json"] }
    MatchPose { id: holdBack; orgSSIData: [":/qt/qml/Korvato/Training/poses/hands-on-hips.json"] }
    MatchPoseProgressImage { id: fillReplay; matchPose: holdReplay }
    MatchPoseProgressImage { id: fillBack; matchPose: holdBack }

    // The scene's leaderboard, at the right, after a finished run.
    Item {
        id: leaderboardPlace

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: form.leaderboard.active ? 860 : 0
        visible: form.leaderboard.active
    }

    Item {
        id: result

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: leaderboardPlace.left

        IconButton {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.spaceM
            field: form.closeButton
            iconName: "x-lg"
            size: Theme.iconL
            color: Theme.surfaceRaised
            text: Texts.local("G05.Back")
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceL
            anchors.rightMargin: Theme.spaceL
            anchors.topMargin: Theme.spaceS
            anchors.bottomMargin: Theme.spaceL
            spacing: Theme.spaceS

            // The score, under its caption.
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: -Theme.spaceM

                Title {
                    Layout.alignment: Qt.AlignHCenter
                    text: Texts.local("WallComing.Result")
                    color: Theme.textSecondary
                    maximumLineCount: 1
                }
                Text {
                    objectName: "ScoreValue"
                    Layout.alignment: Qt.AlignHCenter
                    text: form.score.text
                    color: Theme.warning
                    font.pixelSize: Theme.fontGiant
                    font.weight: Font.Black
                }
            }

            // The counters, read from the mat.
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: Theme.spaceS
                rowSpacing: Theme.spaceS

                Repeater {
                    model: [
                        { name: "ComboValue", label: Texts.local("WallComing.Best combo"), field: form.combo, tint: Theme.text },
                        { name: "PerfectValue", label: Texts.local("WallComing.Perfect"), field: form.perfect, tint: Theme.success },
                        { name: "GreatValue", label: Texts.local("WallComing.Great"), field: form.great, tint: Theme.info },
                        { name: "GoodValue", label: Texts.local("WallComing.Good"), field: form.good, tint: Theme.warning },
                        { name: "MissValue", label: Texts.local("WallComing.Miss"), field: form.miss, tint: Theme.accentText },
                        { name: "TimeValue", label: Texts.local("WallComing.Time"), field: form.time, tint: Theme.text }
                    ]

                    Rectangle {
                        id: counter

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: counterColumn.implicitHeight + Theme.spaceXS
                        radius: Theme.radiusM
                        color: Theme.surface

                        ColumnLayout {
                            id: counterColumn

                            anchors.centerIn: parent
                            width: parent.width - Theme.spaceS
                            spacing: -Theme.spaceS

                            Text {
                                objectName: counter.modelData.name
                                Layout.alignment: Qt.AlignHCenter
                                text: counter.modelData.field.text
                                color: counter.modelData.tint
                                font.pixelSize: Theme.fontMat
                                font.weight: Font.Black
                            }
                            Text {
                                Layout.fillWidth: true
                                text: counter.modelData.label
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontHeading
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            // Play again and back: a touch, or the pose above each held for three seconds.
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceS

                component Choice: ColumnLayout {
                    id: choice

                    required property string pose
                    required property MatchPoseProgressImage fill
                    default property alias button: slot.data

                    spacing: Theme.spaceXS

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 1.3 * Theme.iconL
                        Layout.preferredHeight: Layout.preferredWidth

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusL
                            color: Theme.surface
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: parent.height * choice.fill.fillAmount
                            radius: Theme.radiusL
                            color: Theme.accentSoft
                        }
                        Image {
                            anchors.fill: parent
                            anchors.margins: Theme.spaceXS
                            source: "qrc:/qt/qml/Korvato/Training/poses/" + choice.pose + ".png"
                            fillMode: Image.PreserveAspectFit
                            sourceSize.height: 320
                        }
                    }

                    Item {
                        id: slot

                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: childrenRect.width
                        implicitHeight: childrenRect.height
                    }
                }

                Choice {
                    pose: "arms-up"
                    fill: fillReplay

                    PrimaryButton {
                        field: form.rePlay
                        text: Texts.local("G05.Play again")
                    }
                }

                // The player as the camera sees them, to check the pose.
                Rectangle {
                    id: skeletonFrame

                    Layout.fillHeight: true
                    Layout.preferredWidth: 150
                    radius: Theme.radiusL
                    color: Theme.sunken
                    clip: true

                    // Drawn at twice the frame's size and scaled down, so that its joints and bones keep to the frame.
                    TipsSkeletonOverlay {
                        id: skeleton

                        anchors.centerIn: parent
                        width: 2 * (skeletonFrame.width - Theme.spaceS)
                        height: 2 * (skeletonFrame.height - Theme.spaceS)
                        scale: 0.5
                        visible: form.skeleton.active
                    }
                }

                Choice {
                    pose: "hands-on-hips"
                    fill: fillBack

                    SecondaryButton {
                        field: form.backMenu
                        text: Texts.local("G05.Back")
                    }
                }
            }
        }
    }
}
