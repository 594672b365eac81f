import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// Heads the user's own rows, below the areas.
ColumnLayout {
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
}
