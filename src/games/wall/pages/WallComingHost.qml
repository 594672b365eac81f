import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Games
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// Under the rhythm wall game: while its scene loads, a word on where to stand. The scene covers it once it is there.
Page {
    canGoBack: false
    color: Theme.overlay

    View_WallComingUI {
        id: form

        permissionSpecification: permission
    }

    PermissionSpecification { id: permission }

    ColumnLayout {
        objectName: "loadingUI"
        anchors.centerIn: parent
        width: parent.width * 0.7
        visible: form.loadingUI.active
        spacing: Theme.spaceM

        Spinner { Layout.alignment: Qt.AlignHCenter }

        Title {
            Layout.fillWidth: true
            text: Texts.local("G03.Getting the game ready")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Heading {
            Layout.fillWidth: true
            text: Texts.local("G03.Stand back")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textSecondary
        }
    }

    // No camera at all: the walls cannot be played. A camera that is connected starts the game; back leaves.
    NoCameraPanel {
        anchors.fill: parent
        visible: form.NoCamera.active
        message: Texts.local("Connect a camera to play the wall game: it starts as soon as one is there.")
    }
}
