import QtQuick
import Korvato.Ui

// A row of a profile page: caption, the value under its own name, and a chevron to the pop-up that changes it.
ListRow {
    id: row

    property string valueText
    property string valueName

    trailing: [
        Caption {
            objectName: row.valueName
            text: row.valueText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 520)
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: Theme.textSecondary
        },
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            color: Theme.textMuted
            size: Theme.iconS
        }
    ]
}
