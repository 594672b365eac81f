import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The users' ranking by training time, for all time or the last month.
Page {
    id: page

    title: Texts.local("Training time ranking")
    actions: IconButton { objectName: "share"; iconName: "share"; text: Texts.local("Share") }

    F02_Ranking {
        id: form

        pageType: F02_Ranking.PlayTime
        myData: own
        tabs: body.tabs
        pagedListAdapter: body.adapter
    }
    RankingParentData { id: own }
    F02_1SelectButtonCtrl { f02_Ranking: form; buttons: [body.allButton, body.monthButton] }

    RankingLayout {
        id: body

        anchors.fill: parent
        form: form
        own: own
        unit: Texts.local("min")
        emptyText: Texts.local("Nobody has trained in this period yet.")
        rowTemplate: Component { RankingRow { unit: Texts.local("min") } }
    }
}
