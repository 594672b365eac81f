pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// A curve of `values` over a value axis with round steps; the ticks' numbers stand on the left, `unit` above them.
// It fades in whenever its values change.
Item {
    id: chart

    property list<real> values
    property string unit
    property color lineColor: Theme.accent
    property int tickCount: 4
    /// The size of the ticks' numbers and of the unit.
    property int labelSize: Theme.fontCaption

    function fadeIn() { fade.restart() }

    implicitWidth: 720
    implicitHeight: 360
    onValuesChanged: fadeIn()
    Accessible.role: Accessible.Chart

    ChartScale {
        id: axis

        values: chart.values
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
        text: "8".repeat(String(Math.round(1.5 * Math.max(1, ...chart.values))).length)
    }

    // Room for the widest tick number on the left, and for half a label above and below the plot.
    Item {
        id: plot

        anchors.fill: parent
        anchors.leftMargin: widestTick.advanceWidth + 2 * Theme.spaceXS
        anchors.topMargin: (unitLabel.visible ? unitLabel.height : 0) + chart.labelSize / 2
        anchors.bottomMargin: chart.labelSize / 2

        Repeater {
            model: axis.ticks

            Item {
                id: tick

                required property real modelData

                width: plot.width
                y: plot.height - axis.heightOf(modelData)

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

        Shape {
            anchors.fill: parent
            visible: axis.points.length > 1

            ShapePath {
                fillColor: Theme.clear
                strokeColor: chart.lineColor
                strokeWidth: 2 * Theme.stroke
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathPolyline { path: axis.points }
            }
        }

        // A single value has no line: it shows as a dot.
        Rectangle {
            visible: axis.points.length === 1
            width: 4 * Theme.stroke
            height: width
            radius: width / 2
            color: chart.lineColor
            x: visible ? axis.points[0].x - width / 2 : 0
            y: visible ? axis.points[0].y - height / 2 : 0
        }
    }
}
