import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The user's coupons, paged, and the way to redeem a code.
Page {
    title: Texts.local("Coupons")
    actions: TextButton { field: form.RedemptionCode; text: Texts.local("Redeem code") }

    E03_CouponPage { id: form }

    ListView {
        id: list

        objectName: "CouponList"
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.spaceS
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Coupons")

        KorvatoPagedListAdapter { rowTemplate: Component { CouponCard {} } }
    }

    // Over the list while it has no rows, and under its last one when a further page fails.
    StatusView {
        anchors.left: parent.left
        anchors.right: parent.right
        y: list.count === 0 ? 0 : parent.height - height
        z: 1
        field: form.CouponsState
        retryField: form.RetryCoupons
        emptyIcon: "ticket-perforated"
        emptyText: Texts.local("No coupons yet. A redeem code gives you one.")
    }
}
