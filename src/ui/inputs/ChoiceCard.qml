import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// One offer among a few, on a raised card; the chosen one is outlined in the accent and carries a check mark. Its
// children are laid out in a column.
BaseButton {
    id: card

    property bool chosen
    default property alias content: column.data
    readonly property color resting: chosen ? Theme.accentSoft : Theme.surfaceRaised

    Layout.fillWidth: true
    padding: Theme.spaceM
    implicitHeight: column.implicitHeight + 2 * padding
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: chosen

    background: Rectangle {
        radius: Theme.radiusM
        color: card.down ? Qt.tint(card.resting, Theme.pressed) : card.resting
        border.color: card.chosen ? Theme.accent : Theme.line
        border.width: card.chosen ? Theme.stroke : Theme.hairline
    }

    contentItem: Item {}

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding - badge.width - Theme.spaceS
        spacing: Theme.spaceXS
    }

    Rectangle {
        id: badge

        x: card.width - width - card.padding
        y: card.padding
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
