import QtQuick
import Korvato.Ui

// Its `text` is not shown, but names it for screen readers.
BaseToggle {
    id: toggle

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 80
        radius: height / 2
        color: toggle.checked ? Theme.accent : Theme.muted

        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Rectangle {
            x: toggle.checked ? toggle.width - width - y : y
            y: 2 * Theme.stroke
            width: toggle.down ? height + Theme.spaceXS : height
            height: toggle.height - 2 * y
            radius: height / 2
            color: Theme.text

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
        }
    }
}
