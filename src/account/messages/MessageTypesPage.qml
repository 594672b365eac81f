import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The user's messages by type, with the newest of each and how many are unread.
Page {
    title: Texts.local("Messages")

    MyMessageHomeForm { id: form }

    ListView {
        id: list

        objectName: "MessageTypes"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Messages")

        KorvatoPagedListAdapter { rowTemplate: Component { MessageTypeRow {} } }
    }

    // Over the list while it has no rows, and under its last one when a further page fails.
    StatusView {
        anchors.left: parent.left
        anchors.right: parent.right
        y: list.count === 0 ? 0 : parent.height - height
        z: 1
        field: form.ListState
        retryField: form.RetryList
        emptyIcon: "bell"
        emptyText: Texts.local("No messages yet")
    }
}
