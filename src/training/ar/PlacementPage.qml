import QtQuick
import QtQuick.Controls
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

        onPressed: mouse => {
            moved = false
            form.OnPointerDown(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            moved = true
            form.OnDrag(mouse.x, mouse.y)
        }
        onReleased: {
            if (moved)
                form.OnEndDrag()
        }
    }

    // The coach stands on the point touched: its feet there, out of sight until the first touch.
    Image {
        id: coach

        objectName: "coach"
        x: form.coachPosition.x - width / 2
        y: form.coachPosition.y - height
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

        Label {
            id: tip

            objectName: "PlacementTip"
            anchors.centerIn: parent
            text: Texts.local("Touch and drag to place the coach beside you; let go to start.")
            font.pixelSize: Theme.fontHeading
            color: Theme.text
        }
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: Theme.spaceL
        spacing: Theme.spaceS

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.local("Coach size")
            font.pixelSize: Theme.fontBody
            color: Theme.text
        }

        Slider {
            objectName: "scaleSlider"
            anchors.horizontalCenter: parent.horizontalCenter
            orientation: Qt.Vertical
            height: page.height * 0.5
            from: size.minimum
            to: size.maximum
            value: size.value
            onMoved: size.SetVal(value)
        }
    }
}
