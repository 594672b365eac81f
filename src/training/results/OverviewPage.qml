import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The overview: the score large, and beside it the time, the calories as food and the ranking.
SlidingPage {
    id: page

    objectName: "OverView"

    PlayReplayOver { id: over }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spaceL

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            spacing: 0

            Item { Layout.fillHeight: true }

            Body {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Score")
                font.pixelSize: Theme.fontMat
                color: Theme.textSecondary
            }

            Body {
                objectName: "Score"
                Layout.alignment: Qt.AlignHCenter
                text: over.ScoreText.text
                font.pixelSize: 1.4 * Theme.fontGiant
                font.bold: true
                wrapMode: Text.NoWrap
            }

            Tag {
                Layout.alignment: Qt.AlignHCenter
                field: over.NewScore
                text: Texts.local("New personal best")
                tint: Theme.member
            }

            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 3
            spacing: Theme.spaceS

            StatRow {
                icon: "stopwatch"
                valueField: over.DurationText
                label: Texts.local("Duration")
            }

            StatRow {
                icon: "fire"
                valueField: over.CaloriesText
                unit: Texts.local("kcal")
                label: Texts.local("Calories burnt")

                // What the calories come to in food.
                Picture {
                    Layout.preferredWidth: Theme.iconL
                    Layout.preferredHeight: Theme.iconL
                    field: over.CaloriesIcon
                    crop: false
                }

                Body {
                    field: over.CaloriesHamburgerText
                    font.pixelSize: Theme.fontMat
                    font.bold: true
                    color: Theme.member
                    wrapMode: Text.NoWrap
                }
            }

            StatRow {
                objectName: "NewRank"
                visible: over.NewRank.active
                icon: "trophy"
                valueField: over.RankText
                label: Texts.local("Ranking")
            }
        }
    }
}
