import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// One member of a group: the avatar over the name.
ColumnLayout {
    objectName: "GroupMember"
    spacing: Theme.spaceXS
    Layout.preferredWidth: Theme.controlHeight * 2

    MemberInfo { id: member }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.controlHeight * 1.5
        implicitHeight: Theme.controlHeight * 1.5
        radius: width / 2
        color: Theme.surfaceRaised
        field: member._memberIcon
    }
    Caption {
        objectName: "_memberName"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        field: member._memberName
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
