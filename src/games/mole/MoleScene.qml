pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// Whack-a-mole, on the 1920 by 1080 landscape stage: a sunny meadow with five holes within reach of a standing
// player, the score, the hearts and the clock beside them, and the player's camera picture in a corner.
Item {
    id: scene

    width: 1920
    height: 1080

    MoleGameManager {
        id: game

        canvas: markers
        panels: [startPanel, gamePanel, summary]
        holes: [h0.hole, h1.hole, h2.hole, h3.hole, h4.hole]
        handFXPrefab: handMarker
        summaryPanel: summary.panel
    }

    // The right hand first: it is the one that reaches furthest across the holes.
    GamePoseSetting {
        poseRectTransform: board
        ePosePoints: [20, 19]
    }

    // The meadow
    Item {
        id: board

        objectName: "MoleBoard"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.moleSky }
                GradientStop { position: 0.3; color: Theme.moleSkyLow }
            }
        }
        // The sun
        Rectangle {
            x: 1330; y: 30; width: 150; height: 150; radius: 75
            color: Theme.warning
            border.color: Theme.text
            border.width: 8
        }
        // Clouds
        Repeater {
            model: [[140, 60], [760, 24], [1240, 70]]

            Item {
                required property var modelData

                x: modelData[0]
                y: modelData[1]

                Rectangle { x: 0; y: 30; width: 220; height: 70; radius: 35; color: Theme.text }
                Rectangle { x: 50; y: 0; width: 110; height: 100; radius: 50; color: Theme.text }
            }
        }
        // Hills, far and near
        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.moleHill
                strokeColor: Theme.clear
                startX: 0; startY: 300
                PathQuad { x: 900; y: 260; controlX: 420; controlY: 120 }
                PathQuad { x: 1920; y: 240; controlX: 1450; controlY: 110 }
                PathLine { x: 1920; y: 1080 }
                PathLine { x: 0; y: 1080 }
            }
            ShapePath {
                fillColor: Theme.moleGrass
                strokeColor: Theme.clear
                startX: 0; startY: 380
                PathQuad { x: 1920; y: 360; controlX: 960; controlY: 250 }
                PathLine { x: 1920; y: 1080 }
                PathLine { x: 0; y: 1080 }
            }
            ShapePath {
                fillColor: Theme.moleGrassDark
                strokeColor: Theme.clear
                startX: 0; startY: 860
                PathQuad { x: 1920; y: 880; controlX: 960; controlY: 780 }
                PathLine { x: 1920; y: 1080 }
                PathLine { x: 0; y: 1080 }
            }
        }

        // Three holes above the shoulders and two beside the hips, their hit points at these shares of the board:
        // clear of the face and chest, where the hands are read poorly, and of the hands at rest, so that standing
        // still strikes nothing.
        Item {
            id: holeViews

            anchors.fill: parent

            component PlacedHole: MoleHoleView {
                required property real shareX
                required property real shareY

                x: shareX * board.width - hitPoint.x
                y: shareY * board.height - hitPoint.y
            }

            PlacedHole { id: h0; shareX: 0.30; shareY: 0.20 }
            PlacedHole { id: h1; shareX: 0.50; shareY: 0.17 }
            PlacedHole { id: h2; shareX: 0.70; shareY: 0.20 }
            PlacedHole { id: h3; shareX: 0.30; shareY: 0.52 }
            PlacedHole { id: h4; shareX: 0.70; shareY: 0.52 }
        }
    }

    // A heart of the player's three
    component HeartIcon: Item {
        width: 104
        height: 96

        MoleHeartUI {
            fx: sparkle
        }

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.moleHeart
                strokeColor: Theme.moleInk
                strokeWidth: 4
                startX: 52; startY: 92
                PathCubic { x: 2; y: 30; control1X: 20; control1Y: 70; control2X: 2; control2Y: 55 }
                PathArc { x: 52; y: 20; radiusX: 25; radiusY: 25 }
                PathArc { x: 102; y: 30; radiusX: 25; radiusY: 25 }
                PathCubic { x: 52; y: 92; control1X: 102; control1Y: 55; control2X: 84; control2Y: 70 }
            }
        }
        Rectangle {
            id: sparkle

            anchors.centerIn: parent
            width: parent.width * 1.6
            height: width
            radius: width / 2
            color: Theme.clear
            border.color: Theme.text
            border.width: 6
            scale: 0.5 + 0.8 * ping.share
            opacity: 1 - ping.share
            onVisibleChanged: if (visible) ping.restart()

            // A ring that swells and fades as the heart comes back
            NumberAnimation {
                id: ping

                property real share: 1

                target: ping
                property: "share"
                from: 0
                to: 1
                duration: 400
            }
        }
    }

    // A raised card of the heads-up display
    component Card: Rectangle {
        radius: Theme.radiusL
        color: Theme.scrim
        border.color: Theme.line
        border.width: Theme.hairline
    }

    Item {
        id: startPanel

        objectName: "StartPanel"
        anchors.fill: parent
        visible: false

        MoleStartPanel {
            player1Btn: one.button
            player2Btn: two.button
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }

        component DwellButton: Rectangle {
            id: dwell

            property alias button: progress
            property alias text: label.text

            width: 520
            height: 220
            radius: Theme.radiusL
            color: Theme.surface
            border.color: Theme.accent
            border.width: Theme.stroke

            ProgressButton { id: progress }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * progress.fillAmount
                radius: Theme.radiusL
                color: Theme.accentSoft
                visible: progress.progressShown
            }
            Text {
                id: label

                anchors.centerIn: parent
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.spaceL

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("踩地鼠")
                color: Theme.text
                font.pixelSize: Theme.fontGiant * 0.6
                font.weight: Font.Black
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Rest a hand on a button to start")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontTitle
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceXL

                DwellButton { id: one; objectName: "player1Btn"; text: Texts.local("1 Player") }
                DwellButton { id: two; objectName: "player2Btn"; text: Texts.local("2 Players") }
            }
        }
    }

    Item {
        id: gamePanel

        objectName: "GamePanel"
        anchors.fill: parent
        visible: false

        MoleGamePanel {
            id: panel

            hearts: [heart0, heart1, heart2]
            scoreFrame: scoreFrame
            matchPoseProgress: ring.progress
        }

        // Left: hearts and score
        Card {
            id: heartFrame

            x: Theme.spaceL
            y: Theme.spaceL
            width: 390
            height: 140

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceS

                HeartIcon { id: heart0 }
                HeartIcon { id: heart1 }
                HeartIcon { id: heart2 }
            }
        }
        Card {
            id: scoreFrame

            x: Theme.spaceL
            y: heartFrame.y + heartFrame.height + Theme.spaceS
            width: 390
            height: 290

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spaceS
                text: Texts.local("Score")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }
            Text {
                objectName: "MoleScore"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: panel.scoreText
                color: Theme.warning
                font.pixelSize: Theme.fontGiant * 0.9
                font.weight: Font.Black
            }
        }
        // The rule, in the band under the holes, clear of the player's picture.
        Text {
            x: Theme.spaceL
            width: parent.width - 360 - 3 * Theme.spaceL
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceL
            text: Texts.local("Whack the brown moles, spare the red ones")
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.moleInk
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontMat
            font.weight: Font.Bold
            lineHeight: 0.9
            maximumLineCount: 2
        }

        // Right: the clock and the camera picture
        Card {
            x: parent.width - width - Theme.spaceL
            y: Theme.spaceL
            width: 330
            height: 140

            Text {
                objectName: "MoleTime"
                anchors.centerIn: parent
                text: panel.timeText
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Black
            }
        }
        Rectangle {
            x: parent.width - width - Theme.spaceL
            y: parent.height - height - Theme.spaceL
            width: 360
            height: 270
            radius: Theme.radiusM
            color: Theme.sunken
            border.color: Theme.text
            border.width: Theme.stroke
            clip: true

            RawImageWebtexture {
                anchors.fill: parent
                anchors.margins: Theme.stroke
            }
        }

        // The count-down, inside the start ring
        Item {
            anchors.fill: parent
            visible: panel.timeDownShown

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                opacity: 0.5
            }
            PoseHoldRing {
                id: ring

                anchors.centerIn: parent
                width: 440
                height: 440
                thickness: Theme.spaceM
            }
            Text {
                objectName: "MoleCountDown"
                anchors.centerIn: parent
                text: panel.timeDownText
                color: Theme.text
                style: Text.Outline
                styleColor: Theme.moleInk
                font.pixelSize: Theme.fontGiant * 1.3
                font.weight: Font.Black
            }
        }
    }

    SummaryPanelView {
        id: summary

        objectName: "SummaryPanel"
        title: Texts.local("踩地鼠")
        choices: GamePoseButtons { compact: true; hint: false }

        MoleSummaryCounters {
            id: counters

            panel: summary.panel
        }

        // A count, and what it counts beside it.
        component Counter: RowLayout {
            property alias value: number.text
            property alias label: caption.text
            property alias valueName: number.objectName

            Layout.fillWidth: true
            // Three counts stand beside the score: their lines stand close.
            Layout.preferredHeight: 1.1 * Theme.fontMat
            spacing: Theme.spaceM

            Text {
                id: number

                Layout.minimumWidth: 1.2 * Theme.fontMat
                horizontalAlignment: Text.AlignRight
                color: Theme.text
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Black
            }
            Text {
                id: caption

                Layout.fillWidth: true
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Counter { value: counters.HitMoleNumberText; valueName: "HitMoleNumberText"; label: Texts.local("Moles hit") }
        Counter { value: counters.HitBadMoleNumberText; valueName: "HitBadMoleNumberText"; label: Texts.local("Bad moles hit") }
        Counter { value: counters.HitHeartNumberText; valueName: "HitHeartNumberText"; label: Texts.local("Hearts collected") }
    }

    // The hand markers, above everything while the game is played
    Item {
        id: markers

        anchors.fill: parent
    }

    Component {
        id: handMarker

        Item {
            objectName: "HandMarker"
            width: 150
            height: 150

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.pressed
                border.color: Theme.warning
                border.width: 10
            }
            Rectangle {
                anchors.centerIn: parent
                width: 56
                height: 56
                radius: 28
                color: Theme.text
                border.color: Theme.moleInk
                border.width: 4
            }
        }
    }
}
