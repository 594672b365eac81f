import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A raised panel. Its children are laid out in a column.
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.spaceM

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radiusM
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.hairline

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.spaceS
    }
}
