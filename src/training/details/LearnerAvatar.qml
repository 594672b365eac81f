import QtQuick
import QtQuick.Shapes
import Korvato.Ui

// One learner's avatar, round. The list puts the picture into "mask/icon".
Item {
    implicitWidth: 144
    implicitHeight: 144

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceRaised
    }

    Item {
        objectName: "mask"
        anchors.fill: parent

        Image {
            objectName: "icon"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 144
            sourceSize.height: 144
            asynchronous: true
        }
    }

    // The corners outside the circle, in the page's colour.
    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.background
            strokeColor: Theme.line
            strokeWidth: Theme.hairline
            fillRule: ShapePath.OddEvenFill
            startX: 0
            startY: 0

            PathLine { x: 144; y: 0 }
            PathLine { x: 144; y: 144 }
            PathLine { x: 0; y: 144 }
            PathLine { x: 0; y: 0 }
            PathMove { x: 144; y: 72 }
            PathArc { x: 0; y: 72; radiusX: 72; radiusY: 72 }
            PathArc { x: 144; y: 72; radiusX: 72; radiusY: 72 }
        }
    }
}
