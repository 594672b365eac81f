import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Rounded shapes"

    GalleryShapesForm { id: form }

    ScrollColumn {
        anchors.fill: parent

        Specimen {
            title: "Drawn in part"

            RowLayout {
                spacing: Theme.spaceM

                RoundRectangleImage {
                    objectName: "Sweep"
                    implicitWidth: 300
                    implicitHeight: 300
                    roundRectangleRadius: 60
                    segements: 10
                    fillPercent: form.Fill.value
                    color: Theme.accent
                }

                RoundRectangleImage {
                    implicitWidth: 420
                    implicitHeight: 300
                    roundRectangleRadius: 48
                    fillPercent: form.Fill.value
                    field: form.Cover
                }
            }

            Caption { objectName: "FillShare"; text: "Drawn: " + Math.round(form.Fill.value * 1000) / 10 + " %" }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                SecondaryButton { objectName: "FillNone"; compact: true; text: "0 %" }
                SecondaryButton { objectName: "FillQuarter"; compact: true; text: "25 %" }
                SecondaryButton { objectName: "FillHalf"; compact: true; text: "50 %" }
                SecondaryButton { objectName: "FillAlmost"; compact: true; text: "99.9 %" }
                SecondaryButton { objectName: "FillWhole"; compact: true; text: "100 %" }
            }
        }

        Specimen {
            title: "Four radii"

            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                RoundedRectangle {
                    width: 300
                    height: 200
                    color: Theme.surfaceRaised
                    upperLeftCornerRadius: 0.5
                    lowerRightCornerRadius: 0.5
                }

                RoundedRectangle {
                    width: 300
                    height: 200
                    field: form.Cover
                    normalized: false
                    upperLeftCornerRadius: 64
                    upperRightCornerRadius: 16
                    lowerLeftCornerRadius: 16
                    lowerRightCornerRadius: 64
                }

                RoundedRectangle {
                    width: 300
                    height: 200
                    color: Theme.success
                    normalized: false
                    cornerRadii: Qt.vector4d(0, 0, 100, 100)
                }

                RoundedRectangle {
                    width: 300
                    height: 200
                    color: Theme.muted
                }
            }

            Caption { text: "Upper left and lower right; a picture; a tab; no radius" }
        }

        Specimen {
            title: "No size"

            RowLayout {
                spacing: Theme.spaceS

                RoundRectangleImage { objectName: "Empty"; implicitWidth: 0; implicitHeight: 0; roundRectangleRadius: 20; color: Theme.accent }
                Caption { Layout.fillWidth: true; text: "A shape of no size draws nothing" }
            }
        }
    }
}
