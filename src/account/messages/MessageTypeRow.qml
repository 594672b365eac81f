import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// One type of message: its icon, name and the newest message's time, that message's title, and the unread count.
BaseButton {
    id: row

    objectName: "TypeMessage"
    implicitHeight: content.implicitHeight + 2 * Theme.spaceS
    text: type.Title.text

    TypeMessageItem { id: type; iconImage: icon }

    background: Rectangle { color: row.down ? Theme.pressed : Theme.clear }

    RowLayout {
        id: content

        x: Theme.pageMargin
        y: Theme.spaceS
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spaceS

        Picture {
            id: icon

            Layout.alignment: Qt.AlignTop
            implicitWidth: Theme.compactHeight
            implicitHeight: Theme.compactHeight
            radius: Theme.radiusS
            color: Theme.surfaceRaised
            field: type.Icon

            // The unread count, on the icon's corner.
            Rectangle {
                x: parent.width - width / 2 - Theme.spaceXS
                y: -Theme.spaceXS
                width: Math.max(height, count.implicitWidth + Theme.spaceS)
                height: Theme.spaceM + Theme.spaceXS / 2
                radius: height / 2
                visible: type.UnreadMessageParent.active
                color: Theme.accent

                Caption {
                    id: count

                    objectName: "UnreadMessage"
                    anchors.centerIn: parent
                    text: type.UnreadMessage.text
                    color: Theme.text
                    font.bold: true
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS / 2

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Body {
                    Layout.fillWidth: true
                    field: type.Title
                    font.bold: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Caption { field: type.Time; color: Theme.textMuted; maximumLineCount: 1 }
            }

            Caption {
                Layout.fillWidth: true
                field: type.NewestTitle
                visible: text !== ""
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    Divider { anchors.bottom: parent.bottom; x: Theme.pageMargin; width: parent.width - 2 * Theme.pageMargin }
}
