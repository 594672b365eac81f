import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The user's orders, newest first.
Page {
    title: Texts.local("Order records")

    UserOrderRecordsForm { id: form }

    ListView {
        id: list

        objectName: "OrderRecords"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Order records")

        UserOrderRecordsList { rowTemplate: Component { OrderRecordRow {} } }
    }

    // Over the list while it has no rows, and under its last one when a further page fails.
    StatusView {
        anchors.left: parent.left
        anchors.right: parent.right
        y: list.count === 0 ? 0 : parent.height - height
        z: 1
        field: form.OrdersState
        retryField: form.RetryOrders
        emptyIcon: "receipt"
        emptyText: Texts.local("No orders yet")
    }
}
