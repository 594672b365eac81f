import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// Under a pose game: its cover, dimmed, and while the game's scene loads a word on where to stand.
Page {
    canGoBack: false
    color: Theme.overlay

    View_GameMaskUI {
        id: form

        permissionSpecification: permission
    }

    PermissionSpecification { id: permission }

    Picture {
        anchors.fill: parent
        field: form.Cover
    }

    // Dark enough for the words to read from where the player stands.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width * 0.7
        spacing: Theme.spaceL

        Headline {
            objectName: "GameName"
            Layout.fillWidth: true
            text: form.GameName.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            objectName: "loadingUI"
            Layout.fillWidth: true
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
    }
}
