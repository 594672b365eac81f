pragma ComponentBehavior: Bound

import QtQuick
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// The in-game menu of the wall game: a row of round buttons, which the scene sets in its lower right corner, clear of
// the score, the time and the combo. It fades out while the game plays; any press brings it back for four seconds.
Item {
    id: root

    property alias menu: menu
    /// What the exit hides: the calibration display.
    property Item calibrationCanvas

    objectName: "WallMenu"
    width: buttons.width + 2 * Theme.spaceM
    height: buttons.height + 2 * Theme.spaceM

    MenuCtrl {
        id: menu

        bgs: [ground]
        calibrationCanvas: root.calibrationCanvas
    }

    // What fades: the rail and its buttons together.
    Item {
        id: ground

        anchors.fill: parent
        opacity: 0

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusL
            color: Theme.scrim
        }

        Row {
            id: buttons

            anchors.centerIn: parent
            spacing: Theme.spaceS

            component MenuButton: IconButton {
                size: 112
                color: Theme.surfaceRaised
            }

            MenuButton {
                field: menu.exitBtn
                iconName: "box-arrow-left"
                color: Theme.accent
                text: Texts.local("WallComing.Exit")
            }
            MenuButton {
                field: menu.heratBtn
                iconName: "heart-pulse"
                text: Texts.local("Heart-rate belt")
            }
            MenuButton {
                field: menu.tvBtn
                iconName: "cast"
                text: Texts.local("ScreencastHelp")
            }
            MenuButton {
                field: menu.helpBtn
                iconName: "question-circle"
                text: Texts.local("WallComing.Help")
            }
            MenuButton {
                field: menu.settingBtn
                iconName: "gear"
                text: Texts.local("WallComing.Settings")
            }
        }
    }
}
