import QtQuick
import Korvato.Ui

// One learner's avatar: the list puts the picture into "mask/icon".
Item {
    implicitHeight: 176
    implicitWidth: 176

    Item {
        objectName: "mask"
        anchors.centerIn: parent
        width: 144
        height: 144

        Picture {
            objectName: "icon"
            anchors.fill: parent
            radius: width / 2
            color: Theme.surfaceRaised
        }
    }
}
