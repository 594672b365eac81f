import QtQuick
import Korvato.Games
import Korvato.Platform

// The wall game's leaderboard. It lies in the scene, hidden, and shows in the score page's place for it once a run has
// reached the end of its music.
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
        anchors.fill: parent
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
