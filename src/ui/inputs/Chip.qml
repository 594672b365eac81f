import QtQuick
import Korvato.Ui

// A filter or choice among many.
BaseToggle {
    id: chip

    horizontalPadding: Theme.spaceM
    spacing: Theme.spaceXS

    background: Rectangle {
        readonly property color resting: chip.checked ? Theme.accentSoft : Theme.surfaceRaised

        implicitHeight: Theme.compactHeight
        radius: height / 2
        color: chip.down ? Qt.tint(resting, Theme.pressed) : resting
        border.color: Theme.accent
        border.width: chip.checked ? Theme.stroke : 0
    }

    contentItem: ButtonLabel {
        control: chip
        color: chip.checked ? Theme.accentText : Theme.text
        fontSize: Theme.fontCaption
        bold: false
    }
}
