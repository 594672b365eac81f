import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// One of the tabs of a TabBar.
BaseToggle {
    id: tab

    property int fontSize: Theme.fontBody

    Layout.fillWidth: true
    Layout.preferredWidth: 1 // All tabs are equally wide.
    autoExclusive: true
    horizontalPadding: Theme.spaceXS
    Accessible.role: Accessible.PageTab

    background: Rectangle {
        implicitHeight: 120
        radius: Theme.radiusS
        color: tab.down ? Theme.pressed : Theme.clear

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: tab.checked ? Theme.spaceXL : 0
            height: 2 * Theme.stroke
            radius: Theme.stroke
            color: Theme.accent

            Behavior on width { NumberAnimation { duration: Theme.quick } }
        }
    }

    contentItem: ButtonLabel {
        control: tab
        color: tab.checked ? Theme.text : Theme.textSecondary
        fontSize: tab.fontSize
    }
}
