import QtQuick
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// The wall game's leaderboard, in its scene at the right of the stage, where the score page leaves room for it once
// a run has reached the end of its music.
Item {
    id: root

    anchors.fill: parent

    WallGameSummaryPanel {
        panel: view.panel
        view: board
    }

    Item {
        id: board

        objectName: "WallGameSummary"
        x: parent.width - width
        width: 900
        height: parent.height
        visible: false

        SummaryPanelView {
            id: view

            visible: true
            leaderboardOnly: true
            title: Texts.local("WallComing.Title")
            panel.reportsEndGame: false
        }
    }
}
