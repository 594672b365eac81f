import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// The end of a pointer game, on the 1920 by 1080 stage: the run's score and the game's own counters beside the
// screenshot of the run, the local leaderboard, and the count-down. A game places it in its scene, sets `title`, puts
// its counters inside and its choice of what comes next into `choices`, below the score; it stays hidden until the
// game shows it.
Item {
    id: view

    property alias panel: panel
    property string title
    default property alias counters: counterRow.data
    /// How many of the game's counters stand side by side.
    property int counterColumns: 1
    property alias choices: choiceSlot.data
    /// Only the leaderboard, with the screenshot in its head, for a game that shows its score on a page of its own.
    property bool leaderboardOnly: false

    anchors.fill: parent
    visible: false

    SummaryPanel {
        id: panel

        rankUIs: [row0, row1, row2, row3, row4]
    }

    // A raised card that lays its children out in a column of its full height.
    component Panel: Rectangle {
        default property alias content: column.data
        property alias spacing: column.spacing

        Layout.fillHeight: true
        radius: Theme.radiusL
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.spaceL
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimStrong
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceL
        spacing: Theme.spaceM

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spaceL

            ColumnLayout {
                visible: !view.leaderboardOnly
                Layout.preferredWidth: 960
                Layout.fillWidth: false
                Layout.fillHeight: true
                spacing: Theme.spaceM

                Panel {
                    Layout.fillWidth: true
                    spacing: Theme.spaceM

                    // The game's name, and beside it the run as it looked.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceL

                        Title {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            text: view.title
                            maximumLineCount: 1
                        }

                        Picture {
                            objectName: "ScreenCap"
                            Layout.preferredWidth: 200
                            Layout.preferredHeight: width * 9 / 16
                            radius: Theme.radiusM
                            color: Theme.sunken
                            field: panel.ScreenCap
                        }
                    }

                    // The score, and beside it the game's own counters.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceL

                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: 0

                            Text {
                                text: Texts.local("Score")
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontMat
                            }

                            Text {
                                objectName: "SummaryScore"
                                text: panel.scoreText.text
                                color: Theme.warning
                                font.pixelSize: Theme.fontGiant
                                font.weight: Font.Black
                                Layout.topMargin: -Theme.spaceS
                            }
                        }

                        GridLayout {
                            id: counterRow

                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            columns: view.counterColumns
                            columnSpacing: Theme.spaceL
                            rowSpacing: 0
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }

                // The game's choice of what comes next, in its compact form.
                Item {
                    id: choiceSlot

                    readonly property Item choice: children.length > 0 ? children[0] : null

                    Layout.fillWidth: true
                    Layout.preferredHeight: choice ? choice.implicitHeight : 0
                    visible: choice !== null

                    Binding {
                        target: choiceSlot.choice
                        when: choiceSlot.choice !== null
                        property: "x"
                        value: choiceSlot.choice ? (choiceSlot.width - choiceSlot.choice.width) / 2 : 0
                    }
                }
            }

            Panel {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spaceS

                    Picture {
                        objectName: "LeaderboardScreenCap"
                        visible: view.leaderboardOnly
                        Layout.preferredWidth: 160
                        Layout.preferredHeight: width * 9 / 16
                        Layout.rightMargin: Theme.spaceS
                        radius: Theme.radiusS
                        color: Theme.sunken
                        field: panel.ScreenCap
                    }

                    Title {
                        Layout.fillWidth: true
                        text: Texts.local("Leaderboard")
                        maximumLineCount: 1
                    }

                    Rectangle {
                        Layout.preferredWidth: Theme.iconL
                        Layout.preferredHeight: Theme.iconL
                        radius: width / 2
                        color: Theme.clear
                        border.color: Theme.accent
                        border.width: Theme.stroke

                        Headline {
                            anchors.centerIn: parent
                            objectName: "SummaryCountDown"
                            text: panel.countDownText.text
                            maximumLineCount: 1
                        }
                    }
                }

                RankRow { id: row0; place: 1 }
                RankRow { id: row1; place: 2 }
                RankRow { id: row2; place: 3 }
                RankRow { id: row3; place: 4 }
                RankRow { id: row4; place: 5 }

                Item {
                    Layout.fillHeight: true
                }
            }
        }

        // Read from the mat, where the poses are held: one line across the page.
        Body {
            Layout.fillWidth: true
            visible: choiceSlot.visible
            text: Texts.local("Or hold a pose for three seconds")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
            maximumLineCount: 1
        }
    }
}
