pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// The reaction-flow game on the landscape stage: numbered orbs come up at the preset places, and the player touches
// them in order with the index finger of either hand. Drawn above the main scene.
Item {
    id: scene

    ReactionFlowManager {
        id: manager

        canvas: board
        panels: [startPanel, gamePanel, summary]
        presetPointsParent: places
    }

    GamePoseSetting {
        poseRectTransform: board
        ePosePoints: [19, 20]
    }

    SceneCamera {
        depth: 1
    }

    FlowBackdrop {
        anchors.fill: parent
    }

    // The player, as in a mirror, small in a corner.
    Rectangle {
        objectName: "CameraCorner"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        width: 400
        height: 300
        radius: Theme.radiusM
        color: Theme.sunken
        border.color: Theme.line
        border.width: Theme.stroke
        clip: true

        RawImageWebtexture {
            anchors.fill: parent
            anchors.margins: Theme.stroke
        }
    }

    // Where the player reaches; the orbs, rings, scores and hand markers are shown on it. It shakes on a wrong touch.
    Item {
        id: board

        objectName: "Board"
        anchors.fill: parent
        transform: Translate {
            x: game.shake
        }

        // The preset places, in the reach of a player who stands in the middle of the picture: off the face and chest,
        // where the hands are read least well, and above the hands that hang at the hips. Every one is more than an
        // orb's width from the next.
        Item {
            id: places

            objectName: "PresetPoints"
            anchors.fill: parent

            component Place: Item {
                required property real shareX
                required property real shareY

                x: shareX * places.width - width / 2
                y: shareY * places.height - height / 2
                width: 160
                height: 160
            }

            Place { shareX: 0.30; shareY: 0.12 }
            Place { shareX: 0.43; shareY: 0.12 }
            Place { shareX: 0.57; shareY: 0.12 }
            Place { shareX: 0.70; shareY: 0.12 }
            Place { shareX: 0.26; shareY: 0.30 }
            Place { shareX: 0.37; shareY: 0.30 }
            Place { shareX: 0.63; shareY: 0.30 }
            Place { shareX: 0.74; shareY: 0.30 }
            Place { shareX: 0.29; shareY: 0.50 }
            Place { shareX: 0.38; shareY: 0.47 }
            Place { shareX: 0.62; shareY: 0.47 }
            Place { shareX: 0.71; shareY: 0.50 }
        }
    }

    Item {
        id: startPanel

        objectName: "StartPanel"
        anchors.fill: parent
        visible: false

        ReactionFlowStartPanel {
            backBtn: backButton
            playBtn: playButton
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.spaceL

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("节奏点")
                color: Theme.text
                font.pixelSize: Theme.fontGiant
                font.weight: Font.Black
            }

            Heading {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Touch the orbs in order, from 1 up")
                color: Theme.textSecondary
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceL

                SecondaryButton {
                    id: backButton

                    objectName: "backBtn"
                    iconName: "box-arrow-left"
                    text: Texts.local("G05.Back")
                }

                PrimaryButton {
                    id: playButton

                    objectName: "playBtn"
                    iconName: "play-fill"
                    text: Texts.local("G02.Start game")
                }
            }
        }
    }

    Item {
        id: gamePanel

        objectName: "GamePanel"
        anchors.fill: parent
        visible: false

        ReactionFlowGamePanel {
            id: game

            matchPoseProgress: ringProgress
        }

        // The red flash of a wrong touch.
        Rectangle {
            anchors.fill: parent
            color: Theme.accent
            opacity: 0.35 * game.flash
            visible: opacity > 0
        }

        // The border that warns of the last seconds.
        Rectangle {
            objectName: "timeBorderImg"
            anchors.fill: parent
            color: Theme.clear
            border.color: Theme.accent
            border.width: Theme.spaceXS
            visible: game.timeBorderShown
        }

        // The score, the hero of the screen.
        ColumnLayout {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.spaceL
            spacing: 0

            Text {
                text: Texts.local("Score")
                color: Theme.textSecondary
                style: Text.Outline
                styleColor: Theme.overlay
                font.pixelSize: Theme.fontMat
            }

            Text {
                objectName: "scoreText"
                Layout.topMargin: -Theme.spaceS
                text: game.scoreText
                color: Theme.warning
                style: Text.Outline
                styleColor: Theme.overlay
                font.pixelSize: Theme.fontGiant
                font.weight: Font.Black
            }
        }

        // The time left.
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceL
            width: timeRow.implicitWidth + 2 * Theme.spaceL
            height: Theme.controlHeight
            radius: height / 2
            color: game.timeBorderShown ? Theme.accent : Theme.scrim

            RowLayout {
                id: timeRow

                anchors.centerIn: parent
                spacing: Theme.spaceS

                Icon {
                    name: "stopwatch"
                    size: Theme.iconM
                }

                Text {
                    objectName: "timeText"
                    text: game.timeText
                    color: Theme.text
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
        }

        // The count-down, in the ring of the first three seconds.
        Item {
            objectName: "timeDownUI"
            anchors.fill: parent
            visible: game.timeDownShown

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                opacity: 0.6
            }

            // Above the hands that hang at the hips.
            ColumnLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: parent.height * 0.31
                spacing: Theme.spaceM

                Title {
                    Layout.preferredWidth: 960
                    text: Texts.local("Touch the orbs in order, from 1 up")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 300

                    // Shown for the first three seconds.
                    StartRing {
                        anchors.fill: parent
                        fill: ringProgress.fill

                        MatchPoseProgress {
                            id: ringProgress
                        }
                    }

                    Text {
                        objectName: "timeDownText"
                        anchors.centerIn: parent
                        text: game.timeDownText
                        color: Theme.text
                        font.pixelSize: Theme.fontGiant * 1.25
                        font.weight: Font.Black
                    }
                }
            }
        }
    }

    // The pointers, the index finger of each hand, above the game; the summary covers them while they stand still.
    Item {
        id: pointers

        anchors.fill: parent

        ShowPosePoint {
            effectsParent: pointers
            effect: Component {
                HandMarker {}
            }
        }
    }

    FlowSummary {
        id: summary

        objectName: "SummaryPanel"
    }
}
