pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The result of a past run: the course and the day, the user, the figures of its mode, and the ways to its analyses.
Page {
    id: page

    title: Texts.local("Training result")
    actions: [
        IconButton { objectName: "share"; iconName: "share"; text: Texts.local("Share") }
    ]

    F02_4_0_NormalModeSettlement { id: form }

    readonly property bool loaded: form.SettlementState.status === LoadState.Success

    // A figure in large type over what it counts.
    component Figure: ColumnLayout {
        id: figure

        property TextState field
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        Headline {
            Layout.fillWidth: true
            field: figure.field
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontTitle
        }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: figure.label
        }
    }

    // The calories, the length and the food they amount to, which both layouts show.
    component Burnt: ColumnLayout {
        id: burnt

        property NormalMode figures

        Layout.fillWidth: true
        spacing: Theme.spaceM

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceM

            Figure { field: burnt.figures.k; label: Texts.local("kcal") }
            Rectangle { Layout.fillHeight: true; implicitWidth: Theme.hairline; color: Theme.line }
            Figure { field: burnt.figures.time; label: Texts.local("Duration") }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceS

            Picture {
                implicitWidth: Theme.iconL
                implicitHeight: Theme.iconL
                field: burnt.figures.calorieFoodIcon
            }
            Body {
                field: burnt.figures.calorieFood
                color: Theme.textSecondary
            }
        }
    }

    // A ring of the smart layout, with its share in the middle and what it measures below.
    component Gauge: ColumnLayout {
        id: gauge

        property GaugeState field
        property string label
        property string valueText
        property color tint: Theme.accent

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.spaceS

        RingChart {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            objectName: gauge.field.objectName
            parts: [gauge.field.share]
            colors: [gauge.tint]
            thickness: 24

            Title {
                anchors.centerIn: parent
                text: gauge.valueText
            }
        }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: gauge.label
            maximumLineCount: 2
        }
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        Card {
            spacing: Theme.spaceS

            Title {
                Layout.fillWidth: true
                field: form.totalName
                maximumLineCount: 2
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Tag { field: form.playMode; text: form.playMode.text; visible: text !== "" }
                Caption { field: form.playTime; color: Theme.textSecondary }
                Caption { field: form.playCount; color: Theme.textSecondary; visible: page.loaded }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXS
                spacing: Theme.spaceS

                Picture {
                    implicitWidth: Theme.iconL
                    implicitHeight: Theme.iconL
                    radius: width / 2
                    color: Theme.surfaceRaised
                    field: form.myPhoto

                    Icon {
                        anchors.centerIn: parent
                        visible: form.NoPhoto.active
                        name: "person-fill"
                        color: Theme.textSecondary
                        size: Theme.iconS
                    }
                }
                Body {
                    Layout.fillWidth: true
                    field: form.myName
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form.SettlementState
            retryField: form.RetrySettlement
            failedText: Texts.local("The result of this workout could not be loaded")
        }

        Card {
            objectName: "normalModelParent"
            visible: form.normalModelParent.active && page.loaded

            Burnt { figures: form.normalMode }
        }

        Card {
            objectName: "smartModelParent"
            visible: form.smartModelParent.active && page.loaded
            spacing: Theme.spaceM

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Caption { text: Texts.local("Score") }
                    Headline {
                        field: form.smartMode.ScoreNumber
                        font.pixelSize: Theme.fontGiant
                        color: Theme.accentText
                    }
                }
                BaseButton {
                    id: leaderboard

                    field: form.smartMode.LeftButton
                    text: Texts.local("Leaderboard")
                    background: Rectangle {
                        radius: Theme.radiusM
                        color: leaderboard.down ? Theme.pressed : Theme.surfaceRaised
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spaceS

                        Icon { name: "trophy"; color: Theme.accentText; size: Theme.iconM }
                        ColumnLayout {
                            spacing: 0

                            Caption { text: Texts.local("Rank") }
                            Title { field: form.smartMode.Left }
                        }
                        Icon { name: "chevron-right"; color: Theme.textSecondary; size: Theme.iconS }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Gauge {
                    field: form.smartMode.LeftDowm
                    label: Texts.local("Completion")
                    valueText: Format.decimal(100 * field.share, 0) + "%"
                    tint: Theme.success
                }
                Gauge {
                    field: form.smartMode.middleDown
                    label: Texts.local("Amount of exercise")
                    valueText: Format.decimal(field.value, 0)
                    tint: Theme.accent
                }
                Gauge {
                    field: form.smartMode.rightDown
                    label: Texts.local("Accuracy")
                    valueText: Format.decimal(field.value, 0)
                    tint: Theme.heartZone1
                }
            }

            Divider { Layout.fillWidth: true }

            Burnt { figures: form.smartMode }
        }

        SecondaryButton {
            Layout.fillWidth: true
            field: form.strengthButton
            iconName: "heart-pulse"
            text: Texts.local("Intensity analysis")
        }
        SecondaryButton {
            Layout.fillWidth: true
            field: form.historyButton
            iconName: "bar-chart-line"
            text: Texts.local("Historical comparison")
        }
    }
}
