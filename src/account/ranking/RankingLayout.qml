import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// What both leaderboards show: the period tabs, the user's own entry with the way to take part, and the top 100.
Item {
    id: layout

    required property RankingPageBase form
    required property RankingParentData own
    required property Component rowTemplate
    readonly property alias adapter: adapter
    property alias tabs: highlight
    property alias allButton: allButton
    property alias monthButton: monthButton
    property string unit
    property string emptyText

    ButtonChangeColor { id: highlight; buttons: [allButton, monthButton] }

    RowLayout {
        id: tabRow

        x: Theme.pageMargin
        width: parent.width - 2 * Theme.pageMargin
        spacing: 0

        PeriodButton { id: allButton; objectName: "AllButton"; text: Texts.local("All time") }
        PeriodButton { id: monthButton; objectName: "MonthButton"; text: Texts.local("Last month") }
    }

    Card {
        id: ownCard

        objectName: "OwnEntry"
        // Until a reply has named the user.
        visible: layout.own.usrName.text !== ""
        anchors.top: tabRow.bottom
        anchors.topMargin: Theme.spaceM
        x: Theme.pageMargin
        width: parent.width - 2 * Theme.pageMargin

        RankingEntry {
            Layout.fillWidth: true
            entry: layout.own
            unit: layout.unit
            own: true
        }
        TextButton {
            Layout.alignment: Qt.AlignRight
            field: layout.own.participationButton
            iconName: "question-circle"
            text: Texts.local("How do I get on the list?")
        }
    }

    ListView {
        id: list

        objectName: "RankingList"
        anchors.top: ownCard.visible ? ownCard.bottom : tabRow.bottom
        anchors.topMargin: Theme.spaceS
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Ranking")

        KorvatoPagedListAdapter { id: adapter; rowTemplate: layout.rowTemplate }
    }

    StatusView {
        anchors.left: parent.left
        anchors.right: parent.right
        y: list.y
        z: 1
        field: layout.form.ListState
        retryField: layout.form.RetryList
        emptyIcon: "trophy"
        emptyText: layout.emptyText
    }

    // A tab whose child "Rect", its underline, shows while it is the chosen one.
    component PeriodButton: BaseButton {
        id: tab

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 120

        background: Rectangle { radius: Theme.radiusS; color: tab.down ? Theme.pressed : Theme.clear }
        contentItem: Body {
            text: tab.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: underline.visible ? Theme.text : Theme.textSecondary
            font.bold: underline.visible
        }

        // A direct child, where the highlight looks for it.
        Rectangle {
            id: underline

            objectName: "Rect"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.spaceXL
            height: 2 * Theme.stroke
            radius: Theme.stroke
            color: Theme.accent
        }
    }
}
