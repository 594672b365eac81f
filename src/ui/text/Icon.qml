import QtQuick
import Korvato.Ui

// One of the Bootstrap Icons, by its name, in one colour.
Item {
    id: icon

    property string name
    property color color: Theme.text
    property real size: Theme.iconM

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(icon.size * Stage.scale)

        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        sourceSize.width: pixels
        sourceSize.height: pixels
        source: icon.name ? `image://icon/${icon.name}/${String(icon.color).slice(1)}` : ""
    }
}
