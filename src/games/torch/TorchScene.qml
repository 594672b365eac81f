pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// The torch game: a night in the hills, torches on stands along both sides that come out one at a time, and a
// burning torch in each of the player's hands to light them with.
Item {
    id: scene

    width: 1920
    height: 1080

    SceneCamera { depth: 1 }

    TorchManager {
        id: game

        canvas: board
        panels: [gamePanel, summaryPanel]
        torches: [torch0.torch, torch1.torch, torch2.torch, torch3.torch]
        summary: summary.panel
    }

    GamePoseSetting {
        poseRectTransform: board
        ePosePoints: [19, 20]
    }

    // The night: sky, stars, a moon with a face, two rows of hills and the ground.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gameNightSky }
            GradientStop { position: 0.75; color: Theme.gameNightHorizon }
        }
    }
    Repeater {
        model: 36

        Rectangle {
            id: star

            required property int index

            x: (index * 397) % 1920
            y: (index * 173) % 560
            width: 4 + index % 3 * 3
            height: width
            radius: width / 2
            color: Theme.gameStar
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { to: 0.3; duration: 900 + 97 * (star.index % 7) }
                NumberAnimation { to: 1; duration: 900 + 97 * (star.index % 5) }
            }
        }
    }
    Item {
        x: 1560
        y: 300
        width: 160
        height: 160

        Rectangle {
            anchors.centerIn: parent
            width: 260
            height: 260
            radius: 130
            color: Theme.gameGlow
            opacity: 0.35
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.gameStar
        }
        Row {
            x: 44
            y: 62
            spacing: 40

            Repeater {
                model: 2

                Rectangle { width: 16; height: 8; radius: 4; color: Theme.gameHillFar }
            }
        }
        Rectangle { x: 64; y: 100; width: 32; height: 10; radius: 5; color: Theme.gameHillFar }
    }
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillColor: Theme.gameHillFar
            startX: 0; startY: 700
            PathQuad { x: 700; y: 640; controlX: 360; controlY: 500 }
            PathQuad { x: 1400; y: 660; controlX: 1060; controlY: 540 }
            PathQuad { x: 1920; y: 620; controlX: 1700; controlY: 520 }
            PathLine { x: 1920; y: 1080 }
            PathLine { x: 0; y: 1080 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: Theme.gameHillNear
            startX: 0; startY: 860
            PathQuad { x: 960; y: 840; controlX: 480; controlY: 760 }
            PathQuad { x: 1920; y: 850; controlX: 1440; controlY: 760 }
            PathLine { x: 1920; y: 1080 }
            PathLine { x: 0; y: 1080 }
        }
    }

    // The player, small in a corner, to see themself; the summary shows the player's skeleton instead.
    Rectangle {
        visible: !summaryPanel.visible
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        width: 360
        height: 270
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

    Item {
        id: gamePanel

        objectName: "GamePanel"
        width: 1920
        height: 1080
        visible: false

        TorchGamePanel {
            id: panel

            matchPoseProgress: ringProgress
            levelSliderItem: levelBar
        }

        // Along the sides, within the reach of each hand and away from the face.
        Item {
            id: torches

            width: 1920
            height: 1080

            TorchStand { id: torch0; x: 576 - width / 2; torch.minHeight: 480; torch.maxHeight: 880 }
            TorchStand {
                id: torch1
                x: 1920 - 576 - width / 2
                torch.rightSide: true
                torch.minHeight: 480
                torch.maxHeight: 880
            }
            TorchStand { id: torch2; x: 730 - width / 2; torch.minHeight: 520; torch.maxHeight: 860 }
            TorchStand {
                id: torch3
                x: 1920 - 730 - width / 2
                torch.rightSide: true
                torch.minHeight: 520
                torch.maxHeight: 860
            }
        }

        // Score, time and level, large enough to read across the room.
        component Badge: Rectangle {
            default property alias content: badgeColumn.data

            implicitWidth: badgeColumn.implicitWidth + 2 * Theme.spaceL
            implicitHeight: badgeColumn.implicitHeight + 2 * Theme.spaceS
            radius: Theme.radiusL
            color: Theme.scrim

            ColumnLayout {
                id: badgeColumn

                anchors.centerIn: parent
                spacing: 0
            }
        }

        Badge {
            x: Theme.spaceL
            y: Theme.spaceL
            width: Math.max(280, implicitWidth)

            Text {
                text: Texts.local("Score")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }
            Text {
                objectName: "TorchScore"
                text: panel.scoreText
                color: Theme.warning
                font.pixelSize: Theme.fontGiant
                font.weight: Font.Black
                Layout.topMargin: -Theme.spaceS
            }
        }

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spaceL
            color: panel.timeBorderShown ? Theme.accent : Theme.scrim

            Text {
                objectName: "TorchTime"
                Layout.preferredWidth: 360
                horizontalAlignment: Text.AlignHCenter
                text: panel.timeText
                color: Theme.text
                font.pixelSize: Theme.fontHeadline * 1.3
                font.weight: Font.Black
            }
        }

        Badge {
            id: levelBadge

            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL
            y: Theme.spaceL

            SequentialAnimation on anchors.rightMargin {
                id: shake

                running: false
                NumberAnimation { to: Theme.spaceL + 30; duration: 50 }
                NumberAnimation { to: Theme.spaceL - 30; duration: 80 }
                NumberAnimation { to: Theme.spaceL + 18; duration: 70 }
                NumberAnimation { to: Theme.spaceL; duration: 60 }
            }
            Connections {
                target: panel
                function onLevelsLostChanged() { shake.restart() }
            }

            Text {
                objectName: "TorchLevel"
                Layout.alignment: Qt.AlignHCenter
                text: panel.levelText
                color: panel.levelText === "MAX" ? Theme.gameFlame : Theme.gameFlameCore
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Black
            }

            // Four steps to the next level.
            Row {
                id: levelBar

                objectName: "TorchLevelBar"
                spacing: Theme.spaceXS

                Repeater {
                    model: 4

                    Rectangle {
                        required property int index

                        width: 72
                        height: 32
                        radius: 16
                        color: panel.levelSlider > index * 0.25 + 0.01 || panel.levelText === "MAX"
                               ? Theme.gameFlame : Theme.surfaceRaised
                        Behavior on color { ColorAnimation { duration: 150 } }
                    }
                }
            }
        }

        // The count-down, with the start ring closing around it.
        Item {
            anchors.fill: parent
            visible: panel.timeDownShown

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                opacity: 0.5
            }

            Item {
                id: startRing

                anchors.centerIn: parent
                width: 420
                height: 420
                visible: false

                MatchPoseProgress { id: ringProgress }

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        strokeColor: Theme.gameFlame
                        strokeWidth: Theme.spaceS
                        fillColor: Theme.clear
                        capStyle: ShapePath.RoundCap

                        PathAngleArc {
                            centerX: 210
                            centerY: 210
                            radiusX: 195
                            radiusY: 195
                            startAngle: -90
                            sweepAngle: 360 * ringProgress.fill
                        }
                    }
                }
            }

            Text {
                objectName: "TorchCountDown"
                anchors.centerIn: parent
                text: panel.timeDownText
                color: Theme.text
                style: Text.Outline
                styleColor: Theme.overlay
                font.pixelSize: Theme.fontGiant * 1.6
                font.weight: Font.Black
            }
        }
    }

    Item {
        id: summaryPanel

        objectName: "SummaryPanel"
        anchors.fill: parent
        visible: false

        SummaryPanelView {
            id: summary

            visible: true
            title: Texts.local("传火炬")
            counterColumns: 2
            choices: GamePoseButtons { compact: true; hint: false }

            TorchSummary {
                id: counters

                panel: summary.panel
            }

            Repeater {
                model: [
                    { label: "LV1", field: counters.Leve1ScoreNumberText },
                    { label: "LV2", field: counters.Leve2ScoreNumberText },
                    { label: "LV3", field: counters.Leve3ScoreNumberText },
                    { label: "MAX", field: counters.Leve4ScoreNumberText }
                ]

                RowLayout {
                    id: counter

                    required property var modelData

                    spacing: Theme.spaceXS

                    Text {
                        text: counter.modelData.label
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontMat
                    }
                    Text {
                        objectName: "TorchesLit" + counter.modelData.label
                        text: counter.modelData.field.text
                        color: Theme.text
                        font.pixelSize: Theme.fontMat
                        font.weight: Font.Black
                    }
                }
            }
        }

    }

    // The hand torches and the smoke of torches gone out; what the body pointers are mapped onto.
    Item {
        id: board

        objectName: "TorchBoard"
        width: 1920
        height: 1080

        Item {
            id: smoke

            property real puff: 1

            x: game.missPoint.x
            y: game.missPoint.y
            visible: puff < 1

            NumberAnimation {
                id: puffing

                target: smoke
                property: "puff"
                from: 0
                to: 1
                duration: 1200
                easing.type: Easing.OutQuad
            }
            Connections {
                target: game
                function onMissesChanged() { puffing.restart() }
            }

            Repeater {
                model: 5

                Rectangle {
                    required property int index

                    width: 90 + index * 18
                    height: width
                    radius: width / 2
                    color: Theme.gameSmoke
                    opacity: 0.6 * (1 - smoke.puff)
                    x: -width / 2 + (index - 2) * 40 * smoke.puff
                    y: -width / 2 - 220 * smoke.puff * (0.6 + index * 0.12)
                }
            }
        }
    }
}
