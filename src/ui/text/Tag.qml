import QtQuick
import Korvato.Platform
import Korvato.Ui

// A small badge that is read, not pressed.
Rectangle {
    id: tag

    property ObjectState field
    property alias text: label.text
    property color tint: Theme.accentText

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    implicitWidth: label.implicitWidth + 2 * Theme.spaceS
    implicitHeight: label.implicitHeight + Theme.spaceXS
    radius: Theme.radiusS
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)

    Caption {
        id: label

        anchors.centerIn: parent
        color: tag.tint
        font.bold: true
    }
}
