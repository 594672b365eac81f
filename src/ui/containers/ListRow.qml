import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A row of a menu: icon (or `picture`), caption and subtitle, then a value and either a chevron or the `trailing`
// controls.
BaseButton {
    id: row

    property ImageState picture
    property string subtitle
    property string value
    property alias trailing: trailing.data
    property bool showChevron: trailing.children.length === 0

    Layout.fillWidth: true
    horizontalPadding: Theme.spaceM
    rightPadding: horizontalPadding + (trailing.width > 0 ? trailing.width + spacing : 0)
    verticalPadding: Theme.spaceS

    Row {
        id: trailing

        x: row.width - width - row.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
    }

    background: Rectangle {
        implicitHeight: 148
        radius: Theme.radiusM
        color: row.down ? Theme.pressed : Theme.clear
    }

    contentItem: RowLayout {
        spacing: Theme.spaceS

        Picture {
            Layout.rightMargin: Theme.spaceXS
            implicitWidth: Theme.compactHeight
            implicitHeight: Theme.compactHeight
            visible: row.picture !== null
            radius: Theme.spaceS
            color: Theme.accentSoft
            field: row.picture
        }

        Rectangle {
            Layout.rightMargin: Theme.spaceXS
            implicitWidth: Theme.compactHeight
            implicitHeight: Theme.compactHeight
            visible: row.iconName !== ""
            radius: Theme.spaceS
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: row.iconName
                color: Theme.accentText
                size: Theme.spaceL
            }
        }

        ColumnLayout {
            spacing: 0

            Body {
                Layout.fillWidth: true
                text: row.text
                Accessible.ignored: true
            }

            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.subtitle
            }
        }

        Caption {
            Layout.maximumWidth: 400
            visible: text !== ""
            text: row.value
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }

        Icon {
            visible: row.showChevron
            name: "chevron-right"
            color: Theme.textMuted
            size: Theme.iconS
        }
    }
}
