import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A figure of the my page: its value in large type over what it counts.
ColumnLayout {
    id: figure

    property TextState field
    property string label
    property string icon

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceXS

        Icon { visible: figure.icon !== ""; name: figure.icon; color: Theme.accentText; size: Theme.iconS }
        Title {
            Layout.fillWidth: true
            field: figure.field
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
        }
    }
    Caption { Layout.fillWidth: true; text: figure.label; maximumLineCount: 2 }
}
