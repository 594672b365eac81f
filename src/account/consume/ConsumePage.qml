pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The calories burned: the total with its food, a chart of each day of the last year that chips narrow to a course
// label and a tap narrows to a day, and the runs of that time, ordered by play time or by calories.
Page {
    title: Texts.local("Calorie consumption")

    F02_ConsumeDetails { id: form }

    ScrollColumn {
        anchors.fill: parent

        Card {
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Caption { field: form.grandTotal.total }
                    RowLayout {
                        spacing: Theme.spaceXS

                        Headline { field: form.grandTotal.center }
                        Body {
                            Layout.alignment: Qt.AlignBaseline
                            field: form.grandTotal.rightUp
                            color: Theme.textSecondary
                        }
                    }
                    Caption {
                        Layout.fillWidth: true
                        field: form.grandTotal.centerDown
                        visible: text !== ""
                        color: Theme.textSecondary
                    }
                }
                Picture {
                    implicitWidth: Theme.iconL * 1.5
                    implicitHeight: Theme.iconL * 1.5
                    field: form.grandTotal.foodImg
                }
            }
        }

        Flow {
            id: chips

            Layout.fillWidth: true
            spacing: Theme.spaceS

            Repeater {
                model: form.chips

                Chip {
                    required property SelectChildComponent modelData

                    objectName: "SelectChild"
                    // None for a moment while a reload replaces the chips.
                    field: modelData?.btn ?? null
                    text: modelData?.tableText.text ?? ""
                    autoExclusive: true
                }
            }
        }

        Card {
            Caption { text: Texts.local("Calories per day, last 12 months") }
            Item {
                Layout.fillWidth: true
                implicitHeight: 480

                LineChart {
                    id: chart

                    objectName: "lineChart"
                    anchors.fill: parent
                    visible: form.ChartState.status === LoadState.Success
                    labels: form.chartLabels
                    values: form.chartValues
                    unit: Texts.local("kcal")
                    // A year of days: a thin line keeps them apart.
                    lineWidth: Theme.hairline
                    onTapped: (index) => form.ChartTapped(index)
                }
                StatusView {
                    anchors.centerIn: parent
                    width: parent.width
                    field: form.ChartState
                    retryField: form.RetryChart
                }
            }
            Caption { text: Texts.local("Tap a day to see its workouts."); color: Theme.textMuted }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Heading { Layout.fillWidth: true; field: form.RowsPeriod; maximumLineCount: 1 }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Caption {
                text: Texts.local("Longest")
                color: form.sliderTK.value < 0.5 ? Theme.accentText : Theme.textSecondary
            }
            Slider {
                id: ordering

                name: "sliderTK"
                Layout.preferredWidth: 200
                from: 0
                to: 1
                value: form.sliderTK.value
                onMoved: form.sliderTK.value = value
            }
            Caption {
                text: Texts.local("Calories")
                color: form.sliderTK.value >= 0.5 ? Theme.accentText : Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: -Theme.pageMargin
            Layout.rightMargin: -Theme.pageMargin
            spacing: 0

            Repeater {
                model: form.myDetailss

                HistoryRow {
                    required property var modelData

                    Layout.fillWidth: true
                    details.logListItem: modelData
                }
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form.RowsState
            retryField: form.RetryRows
            emptyIcon: "calendar3"
            emptyText: Texts.local("No workouts in this time.")
        }
    }
}
