pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// Up to three curves over one value axis with round steps; the ticks' numbers stand on the left, `unit` above them.
// Series 0 is `values` in `lineColor`, series 1 and 2 are `values1` in `lineColor1` and `values2` in `lineColor2`.
// `labels` stand under the x axis, one per entry, thinned to every so many entries so that they never overlap.
// `names` name the series in a legend above the plot; a series without a name, or whose place in `legendVisible` is
// false, has no legend. A tap on the plot marks the nearest entry and sends `tapped(index, label)`; a tap beside
// every entry sends -1 and an empty label and takes the mark away. It fades in whenever its values change.
Item {
    id: chart

    property list<real> values
    property list<real> values1
    property list<real> values2
    property color lineColor: Theme.accent
    property color lineColor1: Theme.info
    property color lineColor2: Theme.success
    /// The x axis's label of each entry.
    property list<string> labels
    /// The legend's name of each series, in the order of the series.
    property list<string> names
    /// Whether each series' legend shows; a series not listed shows its legend when it has a name.
    property list<bool> legendVisible
    /// The marked entry, -1 for none.
    property int currentIndex: -1
    property string unit
    /// The curves' width; a chart of many entries reads better with thin ones.
    property real lineWidth: 2 * Theme.stroke
    property int tickCount: 4
    /// The size of the ticks' numbers, the unit, the x labels and the legend.
    property int labelSize: Theme.fontCaption

    /// The number of entries along the x axis: the longest series, or the labels where there are more.
    readonly property int count: Math.max(values.length, values1.length, values2.length, labels.length)
    readonly property var colors: [lineColor, lineColor1, lineColor2]

    signal tapped(int index, string label)

    function fadeIn() { fade.restart() }
    function longestLabel() {
        let longest = ""
        for (const label of labels) {
            if (label.length > longest.length)
                longest = label
        }
        return longest
    }
    function legendShown(i) {
        return i < names.length && names[i] !== "" && (i >= legendVisible.length || legendVisible[i])
    }

    implicitWidth: 720
    implicitHeight: 360
    onValuesChanged: { currentIndex = -1; fadeIn() }
    onValues1Changed: { currentIndex = -1; fadeIn() }
    onValues2Changed: { currentIndex = -1; fadeIn() }
    Accessible.role: Accessible.Chart

    ChartScale {
        id: axis

        values: chart.values
        values1: chart.values1
        values2: chart.values2
        tickCount: chart.tickCount
        size: Qt.size(plot.width, plot.height)
    }

    NumberAnimation {
        id: fade

        target: chart
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.chartFadeSeconds * 1000
        easing.type: Easing.OutCubic
    }

    Row {
        id: legend

        anchors.left: plot.left
        anchors.right: unitLabel.left
        spacing: Theme.spaceM
        visible: chart.legendShown(0) || chart.legendShown(1) || chart.legendShown(2)
        height: visible ? implicitHeight : 0

        Repeater {
            model: 3

            Row {
                id: entry

                required property int index

                objectName: "legend" + index
                visible: chart.legendShown(index)
                spacing: Theme.spaceXS

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: chart.labelSize
                    height: 2 * Theme.stroke
                    radius: height / 2
                    color: chart.colors[entry.index]
                }

                Body {
                    text: entry.index < chart.names.length ? chart.names[entry.index] : ""
                    font.pixelSize: chart.labelSize
                    color: Theme.textSecondary
                }
            }
        }
    }

    Body {
        id: unitLabel

        anchors.right: parent.right
        text: chart.unit
        font.pixelSize: chart.labelSize
        color: Theme.textMuted
        visible: text !== ""
    }

    TextMetrics {
        id: widestTick

        font.pixelSize: chart.labelSize
        // The ticks depend on the plot's size, so the room is reckoned from the values: round steps reach at most
        // half again above the highest one.
        text: "8".repeat(String(Math.round(1.5 * Math.max(1, ...chart.values, ...chart.values1,
                                                             ...chart.values2))).length)
    }

    TextMetrics {
        id: widestLabel

        font.pixelSize: chart.labelSize
        text: chart.longestLabel()
    }

    // How many labels stand under the axis, reckoned afresh from the labels, the plot and the widest label's
    // measure, and none while that measure is still of labels that have gone: a stride kept from before would make
    // hundreds of labels for a year of days, if only for a moment.
    function shownLabels() {
        if (labels.length === 0 || widestLabel.text !== longestLabel())
            return 0
        const entries = Math.max(values.length, values1.length, values2.length, labels.length)
        return Math.ceil(labels.length / axis.labelStride(entries, plot.width, widestLabel.advanceWidth, Theme.spaceS))
    }

    // The labels' spacing, in entries; the thinning is reckoned with the widest label, so that none overlaps.
    readonly property int labelStride: axis.labelStride(count, plot.width, widestLabel.advanceWidth,
                                                                Theme.spaceS)

    // Room for the widest tick number on the left, for half a label above and below the plot, and for the x labels
    // below it, whose first and last reach half their width past the plot's ends.
    Item {
        id: plot

        readonly property real labelRoom: chart.labels.length > 0 ? widestLabel.advanceWidth / 2 : 0

        anchors.fill: parent
        anchors.leftMargin: Math.max(widestTick.advanceWidth + 2 * Theme.spaceXS, labelRoom)
        anchors.rightMargin: labelRoom
        anchors.topMargin: Math.max(legend.height, unitLabel.visible ? unitLabel.height : 0) + chart.labelSize / 2
        anchors.bottomMargin: chart.labels.length > 0 ? chart.labelSize * 1.5 + Theme.spaceXS : chart.labelSize / 2

        Repeater {
            model: axis.ticks

            Item {
                id: tick

                required property real modelData
                required property int index

                width: plot.width
                // From the list, whose change the binding hears of, so that the ticks follow the plot's size.
                y: plot.height - (axis.tickHeights[index] ?? 0)

                Rectangle {
                    width: parent.width
                    height: Theme.hairline
                    color: Theme.line
                }

                Body {
                    anchors.right: parent.left
                    anchors.rightMargin: Theme.spaceXS
                    anchors.verticalCenter: parent.top
                    text: Number(tick.modelData).toLocaleString(Qt.locale("C"), "f", axis.decimals)
                    font.pixelSize: chart.labelSize
                    color: Theme.textMuted
                }
            }
        }

        // Every labelStride-th label, counted from the first entry.
        Repeater {
            objectName: "xLabels"
            model: chart.shownLabels()

            Body {
                required property int index
                readonly property int entry: index * chart.labelStride

                x: axis.xOf(entry, chart.count, plot.width) - width / 2
                y: plot.height + Theme.spaceXS
                text: entry < chart.labels.length ? chart.labels[entry] : ""
                font.pixelSize: chart.labelSize
                color: entry === chart.currentIndex ? Theme.text : Theme.textMuted
            }
        }

        // The marked entry: a line down the plot.
        Rectangle {
            visible: chart.currentIndex >= 0 && chart.currentIndex < chart.count
            x: visible ? axis.xOf(chart.currentIndex, chart.count, plot.width) - width / 2 : 0
            width: Theme.hairline
            height: plot.height
            color: Theme.textSecondary
        }

        Repeater {
            model: 3

            Item {
                id: curve

                required property int index
                readonly property var points: [axis.points, axis.points1, axis.points2][index]
                readonly property color color: chart.colors[index]

                anchors.fill: parent
                // Series 0 lies on top, so that a curve equal to another still shows.
                z: 3 - index

                Shape {
                    anchors.fill: parent
                    visible: curve.points.length > 1

                    ShapePath {
                        fillColor: Theme.clear
                        strokeColor: curve.color
                        strokeWidth: chart.lineWidth
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin

                        PathPolyline { path: curve.points }
                    }
                }

                // A single value has no line: it shows as a dot, and so does the marked entry.
                Rectangle {
                    readonly property int dot: curve.points.length === 1 ? 0 : chart.currentIndex

                    visible: dot >= 0 && dot < curve.points.length
                    width: 4 * Theme.stroke
                    height: width
                    radius: width / 2
                    color: curve.color
                    x: visible ? curve.points[dot].x - width / 2 : 0
                    y: visible ? curve.points[dot].y - height / 2 : 0
                }
            }
        }
    }

    // Taps anywhere on the chart count, so that the ends' entries, half a spacing past the plot, can be tapped too.
    MouseArea {
        anchors.fill: parent
        onClicked: (mouse) => {
            const index = axis.entryAt(mouse.x - plot.x, chart.count, plot.width)
            chart.currentIndex = index
            chart.tapped(index, index >= 0 && index < chart.labels.length ? chart.labels[index] : "")
        }
    }
}
