import QtQuick
import QtQuick.Layouts
import Korvato.Training
import Korvato.Ui

// One figure of the overview: an icon, the figure large, and what it is below.
Rectangle {
    id: tile

    property alias icon: icon.name
    property alias label: label.text
    property alias valueField: value.field
    property alias unit: unit.text
    default property alias extra: row.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.radiusM
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.hairline

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceM
        spacing: Theme.spaceXS

        Icon {
            id: icon

            Layout.alignment: Qt.AlignHCenter
            color: Theme.accentText
            size: Theme.iconM
        }

        RowLayout {
            id: row

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceXS

            Headline {
                id: value

                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }

            Body {
                id: unit

                Layout.alignment: Qt.AlignBaseline
                visible: text !== ""
                color: Theme.textSecondary
            }
        }

        Body {
            id: label

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            maximumLineCount: 1
        }
    }
}
