import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A titled card of samples.
ColumnLayout {
    default property alias content: card.content
    property alias title: title.text
    property alias padding: card.padding
    property alias gap: card.spacing

    spacing: Theme.spaceXS

    Caption {
        id: title

        Layout.leftMargin: Theme.spaceXS
        font.bold: true
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 2
    }

    Card { id: card }
}
