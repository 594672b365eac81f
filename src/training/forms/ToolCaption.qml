import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A tool of a training page with its caption under it, so that each one says what it does before it is tried. The
// caption keeps to one line, as wide as it needs, so that the tools of a row stand apart.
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
        text: tool.caption
        color: Theme.text
        font.pixelSize: Theme.fontCaption
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        style: Text.Outline
        styleColor: Theme.overlay
        Accessible.ignored: true
    }
}
