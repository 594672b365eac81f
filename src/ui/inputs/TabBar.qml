import QtQuick
import QtQuick.Layouts
import Korvato.Ui

Item {
    default property alias tabs: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.PageTabList

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0
    }
}
