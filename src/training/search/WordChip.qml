import QtQuick
import Korvato.Training
import Korvato.Ui

// A word to search for with one tap.
BaseButton {
    id: chip

    field: word._btn
    text: word._lable.text
    horizontalPadding: Theme.spaceM

    SearchLableHistory { id: word }

    background: Rectangle {
        implicitHeight: Theme.compactHeight
        radius: height / 2
        color: chip.down ? Qt.tint(Theme.surfaceRaised, Theme.pressed) : Theme.surfaceRaised
    }

    contentItem: ButtonLabel {
        control: chip
        color: Theme.text
        fontSize: Theme.fontCaption
        bold: false
    }
}
