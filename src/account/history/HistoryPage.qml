import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The last year of training: three totals over a row for each run, newest first.
Page {
    title: Texts.local("Exercise history")
    actions: IconButton { objectName: "share"; iconName: "share"; text: Texts.local("Share") }

    F02_3History { id: form; pagedList: adapter; selectButton: periods }
    F02_3SelectButtonCtrl { id: periods }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Card {
            Layout.fillWidth: true
            Layout.margins: Theme.pageMargin
            Layout.bottomMargin: Theme.spaceS

            Caption { text: Texts.local("The last 12 months") }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Figure { field: form.time; icon: "check2-circle"; label: Texts.local("Workouts") }
                Figure { field: form.cumulative; icon: "clock"; label: Texts.local("Minutes") }
                Figure { field: form.consume; icon: "fire"; label: Texts.local("kcal") }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list

                objectName: "HistoryList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: Texts.local("Exercise history")

                KorvatoPagedListAdapter { id: adapter; rowTemplate: Component { HistoryRow {} } }
            }

            StatusView {
                anchors.left: parent.left
                anchors.right: parent.right
                z: 1
                field: form.HistoryState
                retryField: form.RetryHistory
                emptyIcon: "clock-history"
                emptyText: Texts.local("The workouts you do will show up here.")
            }
        }
    }
}
