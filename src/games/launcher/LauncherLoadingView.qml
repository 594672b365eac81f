import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// While the launcher's game loads over it: the game's name and a spinner; or, for a game that the launcher does not
// have, what happened before the menu comes back.
Item {
    width: 1920
    height: 1080

    LoadingScene { id: loader }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: loader.loading.active || loader.failed.active
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spaceL
        visible: loader.loading.active

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Text {
            objectName: "LauncherLoading"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.local("Loading...")
            color: Theme.text
            font.pixelSize: Theme.fontMat
        }
    }

    Text {
        anchors.centerIn: parent
        visible: loader.failed.active
        text: Texts.local("This game cannot be opened")
        color: Theme.text
        font.pixelSize: Theme.fontMat
    }
}
