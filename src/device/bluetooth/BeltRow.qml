import QtQuick
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// One belt of the list page, with its connected mark.
ListRow {
    objectName: "BluetoothDevice"
    iconName: "heart-pulse"
    text: belt.blueName.text
    trailing: Row {
        spacing: Theme.spaceS

        Tag {
            anchors.verticalCenter: parent.verticalCenter
            field: belt.connectImg
            text: Texts.local("Connected")
            tint: Theme.success
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            color: Theme.textMuted
            size: Theme.iconS
        }
    }

    BluetoothItem { id: belt }
}
