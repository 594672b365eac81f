import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A question or notice in the middle of the stage: icon, title, the children in a column, and a row of `buttons`.
// A button that should close it says `onClicked: popup.hide()`.
ModalPopup {
    id: dialog

    default property alias content: body.data
    property alias buttons: buttons.data
    property alias title: title.text
    property alias titleField: title.field
    property alias iconName: icon.name

    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    Rectangle {
        anchors.centerIn: parent
        width: dialog.width > dialog.height ? 1080 : 900
        height: column.height + 2 * column.y
        radius: Theme.radiusL
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline
        opacity: dialog.progress
        scale: 0.92 + 0.08 * dialog.progress

        InputShield {}

        ColumnLayout {
            id: column

            x: Theme.spaceL
            y: Theme.spaceL + Theme.spaceXS
            width: parent.width - 2 * x
            spacing: Theme.spaceM

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 168
                implicitHeight: 168
                visible: icon.name !== ""
                radius: width / 2
                color: Theme.accentSoft

                Icon {
                    id: icon

                    anchors.centerIn: parent
                    color: Theme.accentText
                    size: parent.width / 2
                }
            }

            Heading {
                id: title

                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
            }

            ColumnLayout {
                id: body

                spacing: Theme.spaceS
            }

            RowLayout {
                id: buttons

                Layout.topMargin: Theme.spaceS
                visible: children.length > 0
                spacing: Theme.spaceS
            }
        }
    }
}
