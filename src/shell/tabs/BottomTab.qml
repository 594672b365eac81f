import QtQuick
import QtQuick.Layouts
import Korvato.Shell
import Korvato.Ui

// One tab of the base page's bar: an icon over its name, in the colour that ButtonToggle gives it.
BaseToggle {
    id: tab

    required property string iconOff
    required property string iconOn

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    autoExclusive: true
    Accessible.role: Accessible.PageTab
    // A chosen tab cannot be chosen again, which is no reason to draw it faded.
    opacity: 1

    ButtonToggle {
        id: look

        toggle: tab.field
        selectColor: Theme.accent
        notSelectColor: Theme.textSecondary
    }

    background: Rectangle {
        color: tab.down ? Theme.pressed : Theme.clear
    }

    contentItem: ColumnLayout {
        spacing: Theme.spaceXS / 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: tab.checked ? tab.iconOn : tab.iconOff
            color: look.labelColor
            size: Theme.iconM
        }

        Caption {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: tab.width - Theme.spaceXS
            text: tab.text
            color: look.labelColor
            font.bold: tab.checked
            elide: Text.ElideRight
        }
    }
}
