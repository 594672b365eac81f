import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// A ring that closes as `fill` goes from 0 to 1, round the count-down.
Item {
    id: ring

    property real fill
    readonly property int thickness: Theme.spaceS

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.scrim
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Theme.line
            strokeWidth: ring.thickness
            fillColor: Theme.clear

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: Theme.flowGlow
            strokeWidth: ring.thickness
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * ring.fill
            }
        }
    }
}
