import QtQuick
import Korvato.Ui

// The one action that a page or dialog recommends.
BaseButton {
    id: button

    property bool compact: false
    property bool busy: false
    property color color: Theme.accent
    property color pressedColor: Theme.accentPressed
    property color textColor: Theme.text

    horizontalPadding: compact ? Theme.spaceM : Theme.spaceL

    background: Rectangle {
        implicitHeight: button.compact ? Theme.compactHeight : Theme.controlHeight
        radius: height / 2
        color: button.down ? button.pressedColor : button.color
    }

    contentItem: ButtonLabel {
        control: button
        color: button.textColor
        fontSize: button.compact ? Theme.fontCaption : Theme.fontBody
        busy: button.busy
    }
}
