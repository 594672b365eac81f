import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The user's favourite courses, or those trained last: two cards side by side, or a word when there are none.
ColumnLayout {
    id: block

    objectName: "HomeFavouriteHistory"
    width: parent ? parent.width : 0
    spacing: Theme.spaceS

    B02_CollectionAndHistory {
        id: row

        content: cards
    }

    RowLayout {
        Layout.fillWidth: true

        Heading {
            Layout.fillWidth: true
            field: row.tital
            maximumLineCount: 1
        }

        TextButton {
            field: row.detailsButton
            Layout.rightMargin: -Theme.spaceS
            text: Texts.local("See all")
        }
    }

    SizedRow {
        id: cards

        objectName: "Content"
        visible: !row.nullText.active
        spacing: Theme.spaceS
        itemWidth: (block.width - spacing) / 2
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: empty.implicitHeight + 2 * Theme.spaceM
        visible: row.nullText.active
        radius: Theme.radiusM
        color: Theme.surface

        RowLayout {
            id: empty

            anchors.fill: parent
            anchors.margins: Theme.spaceM
            spacing: Theme.spaceM

            Icon {
                objectName: "nullImage"
                visible: row.nullImage.active
                name: "collection-play"
                color: Theme.textMuted
                size: Theme.iconM
            }

            Body {
                Layout.fillWidth: true
                field: row.nullText
                color: Theme.textSecondary
            }
        }
    }
}
