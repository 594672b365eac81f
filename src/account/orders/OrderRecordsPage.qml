import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The user's orders, newest first.
Page {
    title: Texts.local("Order records")

    UserOrderRecordsForm { id: form }

    ListView {
        objectName: "OrderRecords"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Order records")

        UserOrderRecordsList { rowTemplate: Component { OrderRecordRow {} } }

        footer: StatusView {
            width: ListView.view.width
            field: form.OrdersState
            retryField: form.RetryOrders
            emptyIcon: "receipt"
            emptyText: Texts.local("No orders yet")
        }
    }
}
