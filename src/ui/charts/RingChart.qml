pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// A donut: each of `parts` is a share (0 to 1) of the whole circle, drawn in turn from twelve o'clock in the colour of
// the same place in `colors`, over a track. Its children lie in the middle. It fades in whenever its parts change.
Item {
    id: chart

    property list<real> parts
    property list<color> colors: [Theme.accent]
    property color trackColor: Theme.sunken
    property real thickness: width / 9
    default property alias content: middle.data

    function fadeIn() { fade.restart() }

    implicitWidth: 360
    implicitHeight: implicitWidth
    onPartsChanged: fadeIn()
    Accessible.role: Accessible.Chart

    RingScale {
        id: arcs

        shares: chart.parts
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

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.clear
            strokeColor: chart.trackColor
            strokeWidth: chart.thickness

            PathAngleArc {
                centerX: chart.width / 2
                centerY: chart.height / 2
                radiusX: (chart.width - chart.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360
            }
        }
    }

    Repeater {
        model: arcs.sweeps.length

        Shape {
            id: part

            required property int index

            anchors.fill: parent
            visible: arcs.sweeps[index] > 0

            ShapePath {
                fillColor: Theme.clear
                strokeColor: chart.colors.length ? chart.colors[part.index % chart.colors.length] : Theme.accent
                strokeWidth: chart.thickness
                capStyle: ShapePath.FlatCap

                PathAngleArc {
                    centerX: chart.width / 2
                    centerY: chart.height / 2
                    radiusX: (chart.width - chart.thickness) / 2
                    radiusY: radiusX
                    startAngle: arcs.starts[part.index]
                    sweepAngle: arcs.sweeps[part.index]
                }
            }
        }
    }

    Item {
        id: middle

        anchors.centerIn: parent
        width: chart.width - 2 * chart.thickness
        height: width
    }
}
