import QtQuick
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The seconds until the next video starts by itself, which any move of the user's cancels. Its place stays when it
// has gone, so that nothing beside it moves.
Item {
    property alias bar: countdown.bar
    readonly property bool counting: countdown.visible

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    Accessible.name: Texts.local("The next video starts soon")

    CountdownRing {
        id: countdown

        objectName: "AutoNextCountDown"
        anchors.fill: parent
    }
}
