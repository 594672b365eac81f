import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A tool of a training page with its caption under it, so that each one says what it does before it is tried.
ColumnLayout {
    id: tool

    property string caption
    default property alias control: slot.data

    spacing: Theme.spaceXS

    Item {
        id: slot

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 1.1 * Theme.controlHeight
        text: tool.caption
        color: Theme.text
        font.pixelSize: Theme.fontCaption
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        style: Text.Outline
        styleColor: Theme.overlay
        Accessible.ignored: true
    }
}
