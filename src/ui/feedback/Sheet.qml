import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A panel that rises from the bottom edge: a title with a close button, and the children in a column.
ModalPopup {
    id: sheet

    default property alias content: column.data
    property alias title: title.text

    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    Rectangle {
        // It reaches below the stage, which cuts off its lower corners.
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.height - (height - radius) * sheet.progress
        width: Math.min(sheet.width, 1080)
        height: column.y + column.height + Theme.spaceXL + radius
        radius: Theme.radiusL
        color: Theme.surface

        InputShield {}

        Heading {
            id: title

            anchors.left: column.left
            anchors.right: close.left
            anchors.verticalCenter: close.verticalCenter
            maximumLineCount: 1
        }

        IconButton {
            id: close

            objectName: "closeSheet"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceS
            visible: sheet.hideOnBack
            iconName: "x-lg"
            iconColor: Theme.textSecondary
            text: Texts.local("Close")
            onClicked: sheet.hide()
        }

        ColumnLayout {
            id: column

            x: Theme.pageMargin
            y: Theme.headerHeight
            width: parent.width - 2 * x
            spacing: Theme.spaceS
        }
    }
}
