import QtQuick
import Korvato.Platform
import Korvato.Ui

// Over a pose tool's camera picture while the device has no camera: says so, in place of a black picture.
Rectangle {
    property bool cameraPresent: true

    anchors.fill: parent
    color: Theme.sunken
    visible: !cameraPresent

    Body {
        objectName: "NoCamera"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceL
        horizontalAlignment: Text.AlignHCenter
        text: Texts.local("No camera is connected. Connect one and this tool starts on its own.")
    }
}
