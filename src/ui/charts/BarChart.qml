import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// Bars of `values` side by side, each in the colour of the same place in `colors`, with its value above it and its
// label from `labels` below. They grow from the ground whenever the values change.
Item {
    id: chart

    property list<real> values
    property list<string> labels
    property list<color> colors: [Theme.accent]
    // What stands above each bar: these texts where given, else each value with one decimal.
    property list<string> valueTexts
    readonly property int labelSize: Theme.fontCaption

    function fadeIn() { grow.restart() }

    implicitWidth: 720
    implicitHeight: 360
    onValuesChanged: fadeIn()
    Accessible.role: Accessible.Chart

    ChartScale {
        id: axis

        values: chart.values
        size: Qt.size(bars.width, bars.height)
    }

    ParallelAnimation {
        id: grow

        NumberAnimation { target: chart; property: "opacity"; from: 0; to: 1; duration: Theme.chartFadeSeconds * 1000 }
        NumberAnimation {
            target: bars
            property: "rise"
            from: 0
            to: 1
            duration: Theme.chartFadeSeconds * 1000
            easing.type: Easing.OutCubic
        }
    }

    RowLayout {
        id: bars

        property real rise: 1

        anchors.fill: parent
        anchors.topMargin: 1.6 * chart.labelSize
        anchors.bottomMargin: 1.6 * chart.labelSize
        spacing: Theme.spaceS

        Repeater {
            model: chart.values.length

            Item {
                id: bar

                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    id: column

                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 3 * Theme.spaceL)
                    // A bar of nothing still shows as a sliver on the ground.
                    height: Math.max(Theme.stroke, bars.rise * (axis.heights[bar.index] ?? 0))
                    radius: Theme.radiusS / 2
                    color: chart.colors.length ? chart.colors[bar.index % chart.colors.length] : Theme.accent
                }

                Body {
                    anchors.bottom: column.top
                    anchors.bottomMargin: Theme.spaceXS / 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: chart.valueTexts[bar.index]
                          ?? Number(chart.values[bar.index]).toLocaleString(Qt.locale("C"), "f", 1)
                    font.pixelSize: chart.labelSize
                    font.bold: true
                }

                Body {
                    anchors.top: parent.bottom
                    anchors.topMargin: Theme.spaceXS / 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width + Theme.spaceS
                    horizontalAlignment: Text.AlignHCenter
                    text: chart.labels[bar.index] ?? ""
                    font.pixelSize: chart.labelSize
                    color: Theme.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
