import QtQuick
import Korvato.Account
import Korvato.Ui

// A row of a leaderboard's list.
Item {
    id: row

    property string unit

    objectName: "RankingRow"
    implicitHeight: entryView.implicitHeight + 2 * Theme.spaceS

    RankingParentData { id: entry }
    F02_1PagedRankingItem { rankingParentData: entry }

    RankingEntry {
        id: entryView

        x: Theme.pageMargin
        y: Theme.spaceS
        width: parent.width - 2 * Theme.pageMargin
        entry: entry
        unit: row.unit
    }

    Divider { anchors.bottom: parent.bottom; x: Theme.pageMargin; width: parent.width - 2 * Theme.pageMargin }
}
