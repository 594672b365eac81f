import QtQuick
import Korvato.Platform
import Korvato.Ui

// A share from 0 to 1.
Rectangle {
    id: bar

    property ValueState field
    property real value: field?.value ?? 0
    property color tint: Theme.accent

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    implicitWidth: 320
    implicitHeight: 4 * Theme.stroke
    radius: height / 2
    color: Theme.sunken
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: bar.width * Math.max(0, Math.min(1, bar.value))
        height: bar.height
        radius: bar.radius
        color: bar.tint
    }
}
