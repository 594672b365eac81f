import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// What the redeemed code gave.
Page {
    title: Texts.local("Redeem result")

    E03_1_1Coupon { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        Icon { Layout.alignment: Qt.AlignHCenter; name: "check-circle"; color: Theme.accentText; size: 160 }
        Headline {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            field: form.total1
            wrapMode: Text.Wrap
        }
        Body {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            field: form.total2
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceL
            field: form.RedeemDone
            text: Texts.local("Done")
        }
    }
}
