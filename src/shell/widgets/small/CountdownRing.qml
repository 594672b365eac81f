import QtQuick
import QtQuick.Shapes
import Korvato.Shell
import Korvato.Ui

// A countdown: whole seconds in the middle, and a ring that fills as time passes. Its ring behaviour is `bar`.
Item {
    id: ring

    property alias bar: bar
    property color tint: Theme.accent
    property real thickness: 3 * Theme.stroke

    implicitWidth: 240
    implicitHeight: 240
    visible: false
    Accessible.role: Accessible.ProgressBar
    Accessible.name: bar.number

    CircularProgressBar { id: bar }

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.clear
            strokeColor: Theme.sunken
            strokeWidth: ring.thickness

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: Theme.clear
            strokeColor: ring.tint
            strokeWidth: ring.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * bar.fill
            }
        }
    }

    Headline {
        anchors.centerIn: parent
        text: bar.number
        font.bold: true
        Accessible.ignored: true
    }
}
