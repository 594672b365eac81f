import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// The frame of a developer scene: its name, a line on how to use it, and its controls below.
Rectangle {
    id: panel

    default property alias content: body.data
    property string title
    property string hint

    anchors.fill: parent
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        spacing: Theme.spaceM

        Title {
            objectName: "DevSceneTitle"
            text: panel.title
            Layout.fillWidth: true
        }
        Body {
            text: panel.hint
            visible: text !== ""
            color: Theme.textSecondary
            Layout.fillWidth: true
        }
        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
