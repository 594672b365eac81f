import QtQuick
import QtQuick.Shapes
import Korvato.Motion
import Korvato.Ui

// The fill and count-down of a pose hold: a ring that closes as the seconds pass.
Item {
    id: ring

    property alias progress: progress
    property int thickness: Theme.spaceS

    implicitWidth: 3 * Theme.iconL
    implicitHeight: implicitWidth
    visible: false
    Accessible.role: Accessible.ProgressBar
    Accessible.name: progress.timeText

    MatchPoseProgress { id: progress }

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
                startAngle: -90
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: ring.thickness
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * progress.fill
            }
        }
    }

    Text {
        anchors.centerIn: parent
        text: progress.timeText
        color: Theme.text
        font.pixelSize: Theme.fontGiant
        font.bold: true
    }
}
