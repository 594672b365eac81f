import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The overview: the score large, and the time, the calories and the ranking beside each other.
SlidingPage {
    id: page

    objectName: "OverView"

    PlayReplayOver { id: over }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceL

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            spacing: 0

            Item { Layout.fillHeight: true }

            Body {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Score")
                font.pixelSize: Theme.fontHeading
                color: Theme.textSecondary
            }

            Body {
                Layout.alignment: Qt.AlignHCenter
                field: over.ScoreText
                font.pixelSize: 1.6 * Theme.fontGiant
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

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 340
            spacing: Theme.spaceL

            StatTile {
                icon: "stopwatch"
                valueField: over.DurationText
                label: Texts.local("Duration")
            }

            StatTile {
                icon: "fire"
                valueField: over.CaloriesText
                unit: Texts.local("kcal")
                label: Texts.local("Calories")

                // What the calories come to in food.
                Picture {
                    Layout.preferredWidth: Theme.iconL
                    Layout.preferredHeight: Theme.iconL
                    Layout.leftMargin: Theme.spaceS
                    field: over.CaloriesIcon
                    crop: false
                }

                Body {
                    field: over.CaloriesHamburgerText
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                    color: Theme.member
                    wrapMode: Text.NoWrap
                }
            }

            StatTile {
                objectName: "NewRank"
                visible: over.NewRank.active
                icon: "trophy"
                valueField: over.RankText
                label: Texts.local("Ranking")
            }
        }
    }
}
