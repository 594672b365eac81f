pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// Bars of `values` one below the other, each in the colour of the same place in `colors`, with its label from
// `labels` before it and its value after it: `valueTexts` where given, else the value with one decimal. Lying bars
// leave room for labels of any length. They grow whenever the values change.
Item {
    id: chart

    property list<real> values
    property list<string> labels
    property list<color> colors: [Theme.accent]
    property list<string> valueTexts
    property int fontSize: Theme.fontBody

    function fadeIn() { grow.restart() }

    implicitWidth: 720
    implicitHeight: 360
    onValuesChanged: fadeIn()
    Accessible.role: Accessible.Chart

    // The bars run along the axis's height, which is here the length of the longest bar.
    ChartScale {
        id: axis

        values: chart.values
        size: Qt.size(0, track.width)
    }

    TextMetrics { id: widest; font.pixelSize: chart.fontSize; text: "000.0" }

    ParallelAnimation {
        id: grow

        NumberAnimation { target: chart; property: "opacity"; from: 0; to: 1; duration: Theme.chartFadeSeconds * 1000 }
        NumberAnimation {
            target: rows
            property: "rise"
            from: 0
            to: 1
            duration: Theme.chartFadeSeconds * 1000
            easing.type: Easing.OutCubic
        }
    }

    // Three columns of rows: the widest label sets the width of the first for all.
    RowLayout {
        id: rows

        property real rise: 1

        anchors.fill: parent
        spacing: Theme.spaceS

        ColumnLayout {
            Layout.fillHeight: true
            spacing: Theme.spaceS

            Repeater {
                model: chart.values.length

                Body {
                    required property int index

                    Layout.fillHeight: true
                    Layout.preferredHeight: 1
                    verticalAlignment: Text.AlignVCenter
                    text: chart.labels[index] ?? ""
                    font.pixelSize: chart.fontSize
                    color: Theme.textSecondary
                    wrapMode: Text.NoWrap
                }
            }
        }

        ColumnLayout {
            id: track

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spaceS

            Repeater {
                model: chart.values.length

                Item {
                    id: bar

                    required property int index

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 1

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        height: Math.min(parent.height, 1.2 * chart.fontSize)
                        // A bar of nothing still shows as a sliver.
                        width: Math.max(Theme.stroke, rows.rise * (axis.heights[bar.index] ?? 0))
                        radius: height / 4
                        color: chart.colors.length ? chart.colors[bar.index % chart.colors.length] : Theme.accent
                    }
                }
            }
        }

        ColumnLayout {
            id: valueColumn

            Layout.fillHeight: true
            Layout.preferredWidth: widest.advanceWidth
            spacing: Theme.spaceS

            Repeater {
                model: chart.values.length

                Body {
                    required property int index

                    Layout.preferredWidth: widest.advanceWidth
                    Layout.fillHeight: true
                    Layout.preferredHeight: 1
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    text: chart.valueTexts[index] ?? Number(chart.values[index]).toLocaleString(Qt.locale("C"), "f", 1)
                    font.pixelSize: chart.fontSize
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
