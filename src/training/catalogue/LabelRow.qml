import QtQuick
import Korvato.Training
import Korvato.Ui

// One category of labels: its name, and its chips in a row that scrolls sideways.
Item {
    id: row

    implicitWidth: 960
    implicitHeight: Theme.compactHeight
    width: parent ? parent.width : implicitWidth

    FitnessC03LableGroupItem {
        id: category

        _lableGroupRoot: chips
    }

    Caption {
        id: name

        anchors.verticalCenter: parent.verticalCenter
        width: 200
        field: category._title
        color: Theme.textSecondary
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    Flickable {
        anchors.left: name.right
        anchors.leftMargin: Theme.spaceS
        anchors.right: parent.right
        height: parent.height
        contentWidth: chips.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: chips

            y: (parent.height - height) / 2
            spacing: Theme.spaceS
        }
    }
}
