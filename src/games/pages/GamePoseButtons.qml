pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The end of a pose game, for its summary: play again or go back, by touch or by holding the pose pictured beside
// each button, with the player's skeleton between them. Holding arms up plays again; hands on hips goes back.
Item {
    id: piece

    property alias control: control
    /// Smaller pictures and buttons, for a column beside other content.
    property bool compact: false
    /// Whether the line that says a pose can be held stands under the choices; a page may show it elsewhere.
    property bool hint: true

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    GamePoseControl {
        id: control

        matchPoseReplay: holdReplay
        matchPoseBack: holdBack
        drawBonesTipsUI: skeleton.bones
    }

    MatchPose { id: holdReplay; orgSSIData: [":/qt/qml/Korvato/Training/poses/arms-up.json"] }
    MatchPose { id: holdBack; orgSSIData: [":/qt/qml/Korvato/Training/poses/hands-on-hips.json"] }
    MatchPoseProgressImage { id: fillReplay; matchPose: holdReplay }
    MatchPoseProgressImage { id: fillBack; matchPose: holdBack }

    component Choice: ColumnLayout {
        id: choice

        required property string pose
        required property MatchPoseProgressImage fill
        default property alias button: slot.data

        spacing: piece.compact ? Theme.spaceXS : Theme.spaceS

        // The pose to hold, filling from below as it is held.
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: (piece.compact ? 1.4 : 3.4) * Theme.iconL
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
                anchors.margins: Theme.spaceS
                source: "qrc:/qt/qml/Korvato/Training/poses/" + choice.pose + ".png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 480
            }
        }

        Item {
            id: slot

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    ColumnLayout {
        id: row

        anchors.fill: parent
        spacing: piece.compact ? Theme.spaceXS : Theme.spaceM

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: piece.compact ? Theme.spaceS : Theme.spaceL

            Choice {
                pose: "arms-up"
                fill: fillReplay

                PrimaryButton {
                    field: control.replayButton
                    compact: piece.compact
                    iconName: "arrow-repeat"
                    text: Texts.local("G05.Play again")
                }
            }

            // The player as the camera sees them, so that they can check their pose.
            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: height * (piece.compact ? 1 / 2 : 3 / 4)
                radius: Theme.radiusL
                color: Theme.sunken

                TipsSkeletonOverlay {
                    id: skeleton

                    anchors.fill: parent
                    anchors.margins: Theme.spaceS
                    visible: control.skeleton.active
                }
            }

            Choice {
                pose: "hands-on-hips"
                fill: fillBack

                SecondaryButton {
                    field: control.backButton
                    compact: piece.compact
                    iconName: "box-arrow-left"
                    text: Texts.local("G05.Back")
                }
            }
        }

        // Read from the mat, where the poses are held.
        Body {
            visible: piece.hint
            // As wide as the choices, whatever the text's length.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: Texts.local("Or hold a pose for three seconds")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
            lineHeight: 0.9
            maximumLineCount: 2
        }
    }
}
