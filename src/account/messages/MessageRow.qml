import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// One message: its picture, when it has one, over its title, with a dot while it is unread.
BaseButton {
    id: row

    objectName: "ListMessage"
    implicitHeight: content.implicitHeight + 2 * Theme.spaceS
    text: message.Title.text

    UserMessageItem { id: message; image: picture }

    background: Rectangle { color: row.down ? Theme.pressed : Theme.clear }

    Card {
        id: content

        x: Theme.pageMargin
        y: Theme.spaceS
        width: parent.width - 2 * Theme.pageMargin

        Picture {
            id: picture

            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 21
            visible: message.Img.active
            radius: Theme.radiusS
            color: Theme.surfaceRaised
            field: message.Img
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Rectangle {
                objectName: "UnreadDot"
                implicitWidth: Theme.spaceS
                implicitHeight: Theme.spaceS
                radius: width / 2
                visible: message.Unread.active
                color: Theme.accent
            }
            Body { Layout.fillWidth: true; field: message.Title }
            Icon { name: "chevron-right"; color: Theme.textMuted; size: Theme.iconS }
        }
    }
}
