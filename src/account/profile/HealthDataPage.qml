pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Height and weight, and how the weight went.
Page {
    title: Texts.local("Health data")

    HealthDataForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceXS

        ProfileRow {
            field: form.HeightBtn
            iconName: "rulers"
            text: Texts.local("Height")
            valueName: "HeightText"
            valueText: form.HeightText.text
        }
        ProfileRow {
            field: form.WeightBtn
            iconName: "speedometer2"
            text: Texts.local("Weight")
            valueName: "WeightText"
            valueText: form.WeightText.text
        }

        Card {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceM

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Heading {
                    objectName: "ChartTitle"
                    Layout.fillWidth: true
                    text: form.ChartTitle.text
                }

                LineChart {
                    objectName: "LineTable"
                    Layout.fillWidth: true
                    visible: form.weights.length > 0
                    values: form.weights
                    unit: Texts.local("kg")
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 3 * Theme.fontCaption
                    visible: form.weights.length > 0

                    Repeater {
                        model: form.dates

                        Caption {
                            required property string modelData
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            color: Theme.textMuted
                        }
                    }
                }

                StatusView {
                    Layout.fillWidth: true
                    field: form.HistoryState
                    retryField: form.RetryHistory
                    emptyIcon: "graph-up"
                    emptyText: Texts.local("No weight recorded yet")
                    failedText: Texts.local("Your weight history could not be loaded")
                }
            }
        }
    }
}
