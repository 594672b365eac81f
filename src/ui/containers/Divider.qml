import QtQuick
import QtQuick.Layouts
import Korvato.Ui

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.hairline
    color: Theme.line
}
