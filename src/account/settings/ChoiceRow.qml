import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// One choice of a few on a settings page: its name, a line under it, and a check mark while it is chosen.
BaseToggle {
    id: row

    property string subtitle

    Layout.fillWidth: true
    horizontalPadding: Theme.spaceM
    verticalPadding: Theme.spaceS
    // A choice is changed by choosing another, not by pressing it again.
    checkable: !checked
    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    background: Rectangle {
        implicitHeight: 148
        radius: Theme.radiusM
        color: row.down ? Theme.pressed : Theme.clear
    }

    contentItem: RowLayout {
        spacing: Theme.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Body {
                Layout.fillWidth: true
                text: row.text
                font.bold: row.checked
                Accessible.ignored: true
            }
            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.subtitle
            }
        }

        Icon {
            visible: row.checked
            name: "check-lg"
            color: Theme.accent
            size: Theme.iconM
        }
    }
}
