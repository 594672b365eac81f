pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// The launcher's menu, played with the body alone on the 1920 by 1080 stage: a card for each game, which fills while
// a hand rests on it and opens its game when full, and a switch that mirrors the pointers.
Item {
    id: view

    width: 1920
    height: 1080

    Menu {
        gameBtns: [mole.button, torch.button, flow.button]
    }

    // The index finger of each hand points.
    GamePoseSetting {
        poseRectTransform: view
        ePosePoints: [20, 19]
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.flowSkyTop }
            GradientStop { position: 1; color: Theme.flowSkyBottom }
        }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        spacing: Theme.spaceS

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: Texts.local("Choose a game")
            color: Theme.text
            font.pixelSize: Theme.fontGiant * 0.6
            font.weight: Font.Black
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: Texts.local("Rest a hand on a game until it fills")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
        }
    }

    // Where a standing player's hands reach: the middle of the picture, above the waist.
    Row {
        x: (view.width - width) / 2
        y: 360
        spacing: Theme.spaceL

        GameCard { id: mole; objectName: "Mole"; text: Texts.local("踩地鼠"); cover: "qrc:/qt/qml/Korvato/Games/pages/covers/mole.svg" }
        GameCard { id: torch; objectName: "Torch"; text: Texts.local("传火炬"); cover: "qrc:/qt/qml/Korvato/Games/pages/covers/torch.svg" }
        GameCard { id: flow; objectName: "ReactionFlow"; text: Texts.local("节奏点"); cover: "qrc:/qt/qml/Korvato/Games/pages/covers/reaction.svg" }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        width: mirrorRow.implicitWidth + 2 * Theme.spaceL
        height: mirrorRow.implicitHeight + 2 * Theme.spaceS
        radius: height / 2
        color: Theme.scrim

        InitFlip { id: flip }

        RowLayout {
            id: mirrorRow

            anchors.centerIn: parent
            spacing: Theme.spaceM

            Body {
                text: Texts.local("Mirror")
                font.pixelSize: Theme.fontHeading
                color: Theme.text
            }
            Switch {
                id: mirrorSwitch

                objectName: "MirrorSwitch"
                field: flip.toggle
            }
        }
    }

    // The pointers, above everything.
    Item {
        id: pointers

        anchors.fill: parent

        ShowPosePoint {
            effectsParent: pointers
            effect: Component {
                Rectangle {
                    objectName: "LauncherPointer"
                    width: 110
                    height: 110
                    radius: width / 2
                    z: 10
                    color: Qt.rgba(Theme.flowGlow.r, Theme.flowGlow.g, Theme.flowGlow.b, 0.3)
                    border.color: Theme.flowGlow
                    border.width: 2 * Theme.stroke
                }
            }
        }
    }

    component GameCard: Rectangle {
        id: card

        property alias button: progress
        property alias text: label.text
        property url cover

        width: 380
        height: 440
        radius: Theme.radiusL
        color: Theme.surface
        border.color: progress.progressShown ? Theme.accent : Theme.line
        border.width: Theme.stroke
        clip: true

        ProgressButton { id: progress }

        Image {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height - 130
            source: card.cover
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 680
        }
        // The fill rises from the bottom while a hand rests on the card.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * progress.fillAmount
            color: Theme.accentSoft
            opacity: 0.85
            visible: progress.progressShown
        }
        Text {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: (130 - height) / 2
            width: parent.width - 2 * Theme.spaceM
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            // A long name shrinks to the card rather than being cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontHeading
        }
    }
}
