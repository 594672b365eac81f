import QtQuick
import Korvato.Device
import Korvato.Motion
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The AR coach's placement: the camera picture over the whole page, the coach where the finger puts it, a tip at the
// top and the size slider along the right edge. Lifting the finger after a drag starts the training.
Page {
    id: page

    title: Texts.local("Place the coach")
    color: Theme.overlay

    D09_1_FromUI {
        id: form

        slider: size
        permissionSpecification: permission
    }

    PermissionSpecification { id: permission }

    SliderChangeSize {
        id: size

        coach: coach
    }

    RawImageWebtexture {
        objectName: "webCamera"
        anchors.fill: parent
        mirrored: true
    }

    MouseArea {
        objectName: "PlacementArea"
        anchors.fill: parent

        property bool moved: false

        // The form keeps the window's point, where the training page puts the coach.
        onPressed: mouse => {
            moved = false
            const point = mapToItem(null, mouse.x, mouse.y)
            form.OnPointerDown(point.x, point.y)
        }
        onPositionChanged: mouse => {
            moved = true
            const point = mapToItem(null, mouse.x, mouse.y)
            form.OnDrag(point.x, point.y)
        }
        onReleased: {
            if (moved)
                form.OnEndDrag()
        }
    }

    // The coach stands on the point touched: its feet there, out of sight until the first touch.
    Image {
        id: coach

        readonly property point foot: parent.mapFromItem(null, form.coachPosition.x, form.coachPosition.y)

        objectName: "coach"
        x: foot.x - width / 2
        y: foot.y - height
        height: page.height * 0.6
        width: height / 2
        fillMode: Image.PreserveAspectFit
        source: "qrc:/qt/qml/Korvato/Training/poses/goalpost.png"
        transformOrigin: Item.Bottom
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceL
        width: tip.implicitWidth + 2 * Theme.spaceL
        height: tip.implicitHeight + 2 * Theme.spaceS
        radius: height / 2
        color: Theme.scrim

        Body {
            id: tip

            objectName: "PlacementTip"
            anchors.centerIn: parent
            text: Texts.local("Touch and drag to place the coach beside you; let go to start.")
            font.pixelSize: Theme.fontHeading
            color: Theme.text
        }
    }

    // The size, in a bar along the bottom, clear of where the coach usually stands.
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        width: sizeRow.implicitWidth + 2 * Theme.spaceL
        height: sizeRow.implicitHeight + 2 * Theme.spaceS
        radius: Theme.radiusM
        color: Theme.scrim

        Row {
            id: sizeRow

            anchors.centerIn: parent
            spacing: Theme.spaceM

            Body {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.local("Coach size")
                font.pixelSize: Theme.fontBody
                color: Theme.text
            }

            Slider {
                name: "scaleSlider"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 480
                from: size.minimum
                to: size.maximum
                stepSize: 0.05
                value: size.value
                onMoved: size.SetVal(value)
            }
        }
    }

    // No camera at all: nothing to place the coach in. A camera that is connected starts the placement; back leaves.
    NoCameraPanel {
        anchors.fill: parent
        visible: form.NoCamera.active
        message: Texts.local("Connect a camera to train with the AR coach: the picture comes as soon as one is there.")
    }
}
