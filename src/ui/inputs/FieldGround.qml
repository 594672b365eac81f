import QtQuick
import Korvato.Ui

// The box behind a text field or drop-down.
Rectangle {
    property bool focused: false
    property bool invalid: false

    implicitHeight: Theme.controlHeight
    radius: Theme.radiusM
    color: Theme.sunken
    border.color: invalid ? Theme.warning : focused ? Theme.accent : Theme.surfaceRaised
    border.width: invalid || focused ? Theme.stroke : Theme.hairline
}
