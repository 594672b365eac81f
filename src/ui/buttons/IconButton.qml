import QtQuick
import Korvato.Ui

// A round button with only an icon. Its `text` is not shown, but names it for screen readers.
BaseButton {
    id: button

    property color color: Theme.clear
    property color iconColor: Theme.text
    property real size: 120

    background: Rectangle {
        implicitWidth: button.size
        implicitHeight: button.size
        radius: height / 2
        color: button.down ? Qt.tint(button.color, Theme.pressed) : button.color
    }

    contentItem: Icon {
        name: button.iconName
        color: button.iconColor
        size: 0.46 * button.size
    }
}
