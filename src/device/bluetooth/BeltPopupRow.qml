import QtQuick
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// One belt of the scan pop-up, with its connecting and connected marks.
ListRow {
    objectName: "BluetoothItem_Smart"
    iconName: "heart-pulse"
    text: belt.blueName.text
    showChevron: false
    trailing: [
        Spinner {
            objectName: belt.connectingImg.objectName
            anchors.verticalCenter: parent.verticalCenter
            visible: belt.connectingImg.active
            size: Theme.iconM
        },
        Tag {
            anchors.verticalCenter: parent.verticalCenter
            field: belt.connectedImg
            text: Texts.local("Connected")
            tint: Theme.success
        }
    ]
    onClicked: belt.OnPointerClick()

    BluetoothItem_Smart { id: belt }
}
