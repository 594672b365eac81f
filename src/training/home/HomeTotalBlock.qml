import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// Heads the user's own rows, below the areas.
ColumnLayout {
    id: mine

    // The state of the rows below, which the page hands over.
    property LoadState rows

    objectName: "HomeMine"
    width: parent ? parent.width : 0
    spacing: Theme.spaceXS

    Divider {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceM
    }

    Title {
        Layout.fillWidth: true
        text: Texts.local("My training")
    }

    Caption {
        Layout.fillWidth: true
        text: Texts.local("Your favourites, and the courses you trained last.")
    }

    Rectangle {
        objectName: "RowsStatus"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceS
        implicitHeight: Theme.controlHeight
        visible: mine.rows?.status === LoadState.Fail
        radius: Theme.radiusM
        color: Theme.surface

        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceS

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "wifi-off"
                color: Theme.accentText
                size: Theme.iconS
            }

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.local("This could not be loaded")
            }
        }
    }
}
