pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// Calories, heart rate and the intensity needle, large enough to read from the mat: one above the other in a band
// beside the coach, side by side, or, in two columns, the needle under the two figures.
Rectangle {
    id: figures

    required property TrainingForm form
    property bool vertical: true
    /// How many figures a row takes.
    property int columns: vertical ? 1 : 3

    implicitWidth: row.implicitWidth + 2 * Theme.spaceM
    implicitHeight: row.implicitHeight + 2 * Theme.spaceS
    radius: Theme.radiusM
    color: Theme.scrim

    GridLayout {
        id: row

        anchors.centerIn: parent
        columns: figures.columns
        columnSpacing: Theme.spaceL
        rowSpacing: Theme.spaceXS

        Figure {
            objectName: "DataCal"
            icon: "fire"
            tint: Theme.warning
            value: figures.form.DataCal.text
            unit: Texts.local("kcal")
        }
        Figure {
            objectName: "DataHeartRate"
            icon: "heart-pulse-fill"
            tint: Theme.accent
            value: figures.form.DataHeartRate.text
            unit: Texts.local("bpm")
        }

        // Intensity: the needle turns from the left (at rest) to the right (the maximum heart rate).
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.columnSpan: figures.columns === 2 ? 2 : 1
            Layout.preferredWidth: 2 * Theme.iconL
            Layout.preferredHeight: Theme.iconL * 1.2
            Accessible.role: Accessible.Indicator
            Accessible.name: Texts.local("Intensity")

            // Three bands, from easy to hard.
            Repeater {
                model: [Theme.success, Theme.warning, Theme.accent]

                delegate: Shape {
                    id: band

                    required property color modelData
                    required property int index

                    anchors.fill: parent

                    ShapePath {
                        strokeWidth: Theme.spaceXS
                        strokeColor: band.modelData
                        fillColor: Theme.clear

                        PathAngleArc {
                            centerX: Theme.iconL
                            centerY: Theme.iconL
                            radiusX: Theme.iconL - Theme.spaceXS
                            radiusY: radiusX
                            startAngle: 215 + band.index * 110 / 3
                            sweepAngle: 110 / 3 - 2
                        }
                    }
                }
            }

            Rectangle {
                x: Theme.iconL - width / 2
                y: Theme.iconL - height
                width: Theme.stroke * 2
                height: Theme.iconL * 0.8
                radius: width / 2
                color: Theme.text
                transformOrigin: Item.Bottom
                // 125 at rest points left, -125 right; the arc spans a little less than that.
                rotation: -figures.form.DataExerciseIntensity.value * 55 / 125

                Behavior on rotation { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
            }
        }
    }

    component Figure: RowLayout {
        id: figure

        property string icon
        property color tint
        property string value
        property string unit

        spacing: Theme.spaceS
        Accessible.name: value + " " + unit

        Icon {
            name: figure.icon
            color: figure.tint
            size: Theme.iconM
        }
        Text {
            Layout.minimumWidth: Theme.fontMat
            text: figure.value
            color: Theme.text
            font.pixelSize: Theme.fontMat
            font.bold: true
        }
        Text {
            text: figure.unit
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
        }
    }
}
