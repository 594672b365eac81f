import QtQuick
import Korvato.Device
import Korvato.Shell
import Korvato.Ui

// The full-screen host of outside pages. It waits, hidden, under the canvas until a page is opened in it.
Item {
    objectName: "WebHostView"
    anchors.fill: parent
    visible: false

    GameStart { activeObj: ground }

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.background
        visible: false

        InputShield {}
    }

    Item {
        objectName: "referenceRectTransform"
        anchors.fill: parent
    }
}
