import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A coupon as a ticket: a stub in the coupon's colour with its emblem, and a raised body with its name, what it gives
// and its main action. A used or expired coupon is dimmed and says so in place of the action.
Rectangle {
    id: card

    readonly property bool spent: coupon.used.active

    implicitHeight: Math.max(body.implicitHeight + 2 * Theme.spaceM, 2 * stub.width / 1.4)
    radius: Theme.radiusM
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.hairline
    clip: true

    Coupon { id: coupon }

    PagedCoupon {}

    Rectangle {
        id: stub

        width: Math.round(card.width * 0.24)
        height: card.height
        radius: Theme.radiusM
        color: coupon.bg.color

        // Squares off the stub's inner corners.
        Rectangle {
            anchors.right: parent.right
            width: parent.radius
            height: parent.height
            color: parent.color
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceS, 2 * Theme.iconL)
            height: width
            radius: width / 2
            color: coupon.diamodBG.color

            Icon { anchors.centerIn: parent; name: "gem"; color: coupon.diamod.color; size: Theme.iconL }
        }
    }

    // The perforation between stub and body.
    Column {
        x: stub.width - Theme.hairline
        y: Theme.spaceS
        spacing: Theme.spaceXS
        Repeater {
            model: Math.max(0, Math.floor((card.height - 2 * Theme.spaceS) / (Theme.spaceXS * 2)))
            Rectangle { width: Theme.stroke; height: Theme.spaceXS; color: Theme.background }
        }
    }

    ColumnLayout {
        id: body

        x: stub.width + Theme.spaceM
        y: Theme.spaceM
        width: card.width - stub.width - 2 * Theme.spaceM
        spacing: Theme.spaceXS
        opacity: card.spent ? 0.6 : 1

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Title { Layout.fillWidth: true; field: coupon.total; wrapMode: Text.Wrap }
            Tag {
                objectName: "CouponState"
                text: coupon.usedText.text
                visible: card.spent
                tint: Theme.textSecondary
            }
        }

        Caption { Layout.fillWidth: true; field: coupon.subtitle; color: Theme.textSecondary; wrapMode: Text.Wrap }
        Caption {
            Layout.fillWidth: true
            field: coupon.downText
            color: Theme.textMuted
            visible: coupon.dated && card.spent
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXS
            compact: true
            visible: !card.spent
            field: coupon.forSelfUse
            text: Texts.local("Use")
        }
    }
}
