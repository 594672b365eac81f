import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Ui

// One row of the paged list.
Item {
    id: row

    implicitHeight: 176

    SessionRow { id: session }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: Theme.spaceM
        spacing: Theme.spaceS

        Rectangle {
            implicitWidth: Theme.compactHeight
            implicitHeight: Theme.compactHeight
            radius: Theme.spaceS
            color: Theme.accentSoft

            Caption {
                anchors.centerIn: parent
                field: session.Number
                color: Theme.accentText
                font.bold: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Body { Layout.fillWidth: true; field: session.Title; maximumLineCount: 1 }
            Caption { Layout.fillWidth: true; field: session.Detail; maximumLineCount: 1 }
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
