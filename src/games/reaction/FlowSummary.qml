pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// The end of the reaction-flow game on the landscape stage: the score and the leaderboard above; below, the moment
// of the run, the choice of playing again or going back by holding a pose, and how often each number was taken in
// its turn; at the foot, that a pose can be held. Hidden until the game shows it.
Item {
    id: view

    property alias panel: panel

    anchors.fill: parent
    visible: false

    SummaryPanel {
        id: panel

        rankUIs: [row0, row1, row2]
    }

    ReactionFlowSummaryPanel {
        id: hits

        panel: panel
    }

    component Card: Rectangle {
        default property alias content: column.data
        property alias spacing: column.spacing

        implicitHeight: column.implicitHeight + 2 * Theme.spaceM

        radius: Theme.radiusL
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.spaceM
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimStrong
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceL
        spacing: Theme.spaceS

        // As high as the score needs.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: scoreCard.implicitHeight
            spacing: Theme.spaceS

            Card {
                id: scoreCard

                Layout.preferredWidth: 700
                Layout.fillHeight: true
                spacing: 0

                Title {
                    Layout.fillWidth: true
                    text: Texts.local("节奏点")
                    maximumLineCount: 1
                }

                Item {
                    Layout.fillHeight: true
                }

                // The score, and beside it the moment of the run, whole.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceL

                    ColumnLayout {
                        spacing: 0

                        Text {
                            text: Texts.local("Score")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontMat
                        }

                        Text {
                            objectName: "SummaryScore"
                            Layout.topMargin: -Theme.spaceS
                            text: panel.scoreText.text
                            color: Theme.warning
                            // Three times the body size, so that the counts below keep their room.
                            font.pixelSize: 3 * Theme.fontBody
                            font.weight: Font.Black
                        }
                    }

                    Picture {
                        objectName: "ScreenCap"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 400
                        Layout.preferredHeight: width * 9 / 16
                        Layout.alignment: Qt.AlignBottom | Qt.AlignRight
                        radius: Theme.radiusM
                        color: Theme.sunken
                        field: panel.ScreenCap
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spaceXS

                RowLayout {
                    Layout.fillWidth: true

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

                Item {
                    Layout.fillHeight: true
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spaceS

            // The choice in its compact form, so that the results keep their room.
            Item {
                Layout.preferredWidth: choice.implicitWidth
                Layout.fillHeight: true

                GamePoseButtons {
                    id: choice

                    anchors.centerIn: parent
                    width: implicitWidth
                    height: implicitHeight
                    compact: true
                    hint: false
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spaceXS

                Body {
                    Layout.fillWidth: true
                    text: Texts.local("Hits by number")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontMat
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontTitle
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    columns: 5
                    columnSpacing: Theme.spaceM
                    rowSpacing: 0

                    Repeater {
                        model: hits.pointHitNumberTexts

                        RowLayout {
                            id: hitCount

                            required property int index
                            required property string modelData

                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: Theme.spaceXS

                            Rectangle {
                                Layout.preferredWidth: 0.8 * Theme.iconL
                                Layout.preferredHeight: 0.8 * Theme.iconL
                                radius: width / 2
                                color: Theme.flowOrbs[hitCount.index]

                                Text {
                                    anchors.centerIn: parent
                                    text: hitCount.index + 1
                                    color: Theme.text
                                    font.pixelSize: Theme.fontHeading
                                    font.weight: Font.Black
                                }
                            }

                            Text {
                                objectName: "PointHitNumberText"
                                Layout.fillWidth: true
                                text: hitCount.modelData
                                color: Theme.text
                                font.pixelSize: Theme.fontMat
                                font.bold: true
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        // Read from the mat, where the poses are held: one line across the page.
        Body {
            Layout.fillWidth: true
            text: Texts.local("Or hold a pose for three seconds")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
            maximumLineCount: 1
        }
    }
}
