import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A coupon: name and explanation, the date of use, its mark when used or expired, and its two buttons.
Rectangle {
    id: card

    implicitHeight: column.implicitHeight + 2 * Theme.spaceM
    radius: Theme.radiusM
    color: coupon.bg.color

    Coupon { id: coupon }

    PagedCoupon {}

    ColumnLayout {
        id: column

        x: Theme.spaceM
        y: Theme.spaceM
        width: parent.width - 2 * Theme.spaceM
        spacing: Theme.spaceXS

        RowLayout {
            Layout.fillWidth: true

            Rectangle {
                implicitWidth: 72
                implicitHeight: 72
                radius: 36
                color: coupon.diamodBG.color

                Icon { anchors.centerIn: parent; name: "gem"; color: coupon.diamod.color }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Title { Layout.fillWidth: true; field: coupon.total; color: coupon.textColor }
                Caption { Layout.fillWidth: true; field: coupon.subtitle; color: coupon.textColor }
            }

            Tag { text: coupon.usedText.text; visible: coupon.used.active }
        }

        Caption { Layout.fillWidth: true; field: coupon.downText; color: coupon.textColor }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            SecondaryButton {
                Layout.fillWidth: true
                compact: true
                field: coupon.giveFriend
                text: Texts.local("Give to a friend")
            }
            PrimaryButton {
                Layout.fillWidth: true
                compact: true
                field: coupon.forSelfUse
                text: Texts.local("Use")
            }
        }
    }
}
