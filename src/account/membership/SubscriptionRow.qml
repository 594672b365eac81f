import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// One subscription: name and whether it is in force, when it renews, and the state of its review.
Card {
    E01_2Sub { id: sub }

    RowLayout {
        Layout.fillWidth: true

        Title { Layout.fillWidth: true; field: sub.upTitle; maximumLineCount: 1 }
        Tag { text: sub.upStatus.text; tint: Theme.success }
    }

    RowLayout {
        Layout.fillWidth: true

        Caption { Layout.fillWidth: true; field: sub.downTitle; color: Theme.textSecondary }
        SecondaryButton {
            compact: true
            field: sub.statusButton
            text: sub.statusText.text
            visible: sub.statusText.text !== ""
        }
    }
}
