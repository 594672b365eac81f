import QtQuick
import QtQuick.Layouts
import Korvato.Ui

BaseToggle {
    id: toggle

    // Off where the caption beside it is a text of its own, such as one with links.
    property bool showText: true

    verticalPadding: Theme.spaceS

    contentItem: RowLayout {
        spacing: toggle.spacing

        Rectangle {
            implicitWidth: Theme.iconM
            implicitHeight: Theme.iconM
            radius: toggle.autoExclusive ? width / 2 : Theme.radiusS
            scale: toggle.down ? 0.88 : 1
            color: toggle.checked ? Theme.accent : Theme.clear
            border.color: Theme.textMuted
            border.width: toggle.checked ? 0 : Theme.stroke

            Icon {
                anchors.centerIn: parent
                visible: toggle.checked
                name: "check-lg"
                size: Theme.iconS
            }
        }

        Body {
            Layout.fillWidth: true
            visible: toggle.showText
            text: toggle.text
            Accessible.ignored: true
        }
    }
}
