import QtQuick
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// The full-screen host of outside pages. It waits, hidden, under the canvas until a page is opened in it.
Item {
    objectName: "WebHostView"
    anchors.fill: parent
    visible: false

    GameStart {
        id: host

        activeObj: ground
    }

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.background
        visible: false

        InputShield {}

        // Under the page, which covers it once it has come.
        StatusView {
            objectName: "WebHostState"
            anchors.centerIn: parent
            width: parent.width
            field: host.PageState
            failedText: Texts.local("This page could not be loaded")
            retryField: host.RetryPage
        }

        IconButton {
            field: host.ClosePage
            x: Theme.spaceXS
            y: Theme.spaceXS
            visible: host.PageState.status !== LoadState.Success
            iconName: "x-lg"
            text: Texts.local("Close")
        }
    }

    Item {
        objectName: "referenceRectTransform"
        anchors.fill: parent
    }
}
