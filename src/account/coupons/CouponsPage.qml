import QtQuick
import QtQuick.Layouts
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
        objectName: "CouponList"
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.spaceS
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Coupons")

        KorvatoPagedListAdapter { rowTemplate: Component { CouponCard {} } }

        footer: StatusView {
            width: ListView.view.width
            field: form.CouponsState
            retryField: form.RetryCoupons
            emptyIcon: "ticket-perforated"
            emptyText: Texts.local("No coupons yet. A redeem code gives you one.")
        }
    }
}
