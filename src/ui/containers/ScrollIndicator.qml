import QtQuick
import QtQuick.Templates as T
import Korvato.Ui

T.ScrollIndicator {
    id: indicator

    implicitWidth: 4 * Theme.stroke
    implicitHeight: 4 * Theme.stroke
    padding: Theme.stroke

    contentItem: Rectangle {
        visible: indicator.size < 1
        radius: Theme.stroke
        color: Theme.textMuted
        opacity: indicator.active ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 3 * Theme.quick } }
    }
}
