import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// One offer among a few, on a raised card; the chosen one is outlined in the accent and carries a check mark. Its
// children are laid out in a column.
BaseButton {
    id: card

    property bool chosen
    default property alias content: column.data

    Layout.fillWidth: true
    padding: Theme.spaceM
    rightPadding: Theme.spaceM + badge.width + Theme.spaceS
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: chosen

    background: Rectangle {
        readonly property color resting: card.chosen ? Theme.accentSoft : Theme.surfaceRaised

        radius: Theme.radiusM
        color: card.down ? Qt.tint(resting, Theme.pressed) : resting
        border.color: card.chosen ? Theme.accent : Theme.line
        border.width: card.chosen ? Theme.stroke : Theme.hairline

        Rectangle {
            id: badge

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceM
            width: Theme.iconM + Theme.spaceXS
            height: width
            radius: width / 2
            color: card.chosen ? Theme.accent : Theme.clear
            border.color: card.chosen ? Theme.accent : Theme.muted
            border.width: Theme.stroke

            Icon {
                anchors.centerIn: parent
                visible: card.chosen
                name: "check-lg"
                color: Theme.text
                size: Theme.iconS
            }
        }
    }

    contentItem: ColumnLayout {
        id: column

        spacing: Theme.spaceXS
    }
}
