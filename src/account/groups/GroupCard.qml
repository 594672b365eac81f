import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// A group's card: its cover, its name and what kind of group it is. Pressing it opens the group.
BaseButton {
    id: card

    objectName: "GroupToShow"
    implicitHeight: cover.height + 2 * Theme.spaceM
    text: info._groupName.text
    Layout.fillWidth: true

    GroupToShowItmeUI { id: info }

    background: Rectangle {
        radius: Theme.radiusM
        color: card.down ? Theme.pressed : Theme.surfaceRaised
    }

    RowLayout {
        x: Theme.spaceM
        y: Theme.spaceM
        width: parent.width - 2 * Theme.spaceM
        spacing: Theme.spaceM

        Picture {
            id: cover

            implicitWidth: Theme.controlHeight * 2
            implicitHeight: Theme.controlHeight * 2
            radius: Theme.radiusS
            color: Theme.surface
            field: info._groupCover
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            Heading {
                objectName: "_groupName"
                Layout.fillWidth: true
                field: info._groupName
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Tag { objectName: "_groupType"; text: info._groupType.text }
        }

        Icon { name: "chevron-right"; color: Theme.textMuted; size: Theme.iconS }
    }
}
