import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The messages of one type, newest first.
Page {
    title: form.Title.text

    MyMessageListForm { id: form }

    ListView {
        id: list

        objectName: "MessageList"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: form.Title.text

        KorvatoPagedListAdapter { rowTemplate: Component { MessageRow {} } }
    }

    StatusView {
        anchors.left: parent.left
        anchors.right: parent.right
        y: list.count === 0 ? 0 : parent.height - height
        z: 1
        field: form.ListState
        retryField: form.RetryList
        emptyIcon: "envelope-open"
        emptyText: Texts.local("No messages of this kind yet")
    }
}
