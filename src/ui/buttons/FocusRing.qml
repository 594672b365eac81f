import QtQuick
import QtQuick.Templates as T
import Korvato.Ui

// Shows which control the keyboard is on.
Rectangle {
    required property T.Control control

    anchors.fill: parent
    anchors.margins: -2 * Theme.stroke
    visible: control.visualFocus
    radius: Math.min(height / 2, 2 * Theme.spaceM)
    color: Theme.clear
    border.color: Theme.text
    border.width: Theme.stroke
}
