import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// One belt of the list page, with its connected mark.
ListRow {
    objectName: "BluetoothDevice"
    iconName: "heart-pulse"
    text: belt.blueName.text
    showChevron: true
    trailing: Tag {
        anchors.verticalCenter: parent.verticalCenter
        field: belt.connectImg
        text: Texts.local("Connected")
        tint: Theme.success
    }

    BluetoothItem { id: belt }
}
