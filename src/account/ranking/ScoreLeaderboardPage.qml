import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The best scores of one video, for all time or the last month.
Page {
    id: page

    title: Texts.local("Score leaderboard")
    actions: IconButton { objectName: "share"; iconName: "share"; text: Texts.local("Share") }

    F02_4_1_Ranking {
        id: form

        myData: own
        tabs: body.tabs
        pagedListAdapter: body.adapter
    }
    RankingParentData { id: own }
    F02_1SelectButtonCtrl { f02_4_1_Ranking: form; buttons: [body.allButton, body.monthButton] }

    RankingLayout {
        id: body

        anchors.fill: parent
        form: form
        own: own
        unit: Texts.local("points")
        emptyText: Texts.local("Nobody has a score for this video yet.")
        rowTemplate: Component { RankingRow { unit: Texts.local("points") } }
    }
}
