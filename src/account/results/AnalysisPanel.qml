import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A chart of an analysis page under its heading, with a line on what it shows.
Card {
    id: panel

    default property alias chart: body.data
    property alias title: heading.text
    property alias note: note.text
    property real chartHeight: 420

    spacing: Theme.spaceS

    Heading { id: heading; Layout.fillWidth: true }
    Caption { id: note; Layout.fillWidth: true; visible: text !== ""; color: Theme.textSecondary }
    Item {
        id: body

        Layout.fillWidth: true
        Layout.preferredHeight: panel.chartHeight
    }
}
