import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// One order: product, type and state, amount, number with its copy button, time and channel.
Item {
    implicitHeight: column.implicitHeight + 2 * Theme.spaceS

    UserOrderRecordsItem { id: order; productImage: picture }

    RowLayout {
        id: column

        x: Theme.spaceM
        y: Theme.spaceS
        width: parent.width - 2 * Theme.spaceM
        spacing: Theme.spaceS

        Picture {
            id: picture

            field: order.ProductPicture
            implicitWidth: 132
            implicitHeight: 132
            radius: Theme.radiusS
            color: Theme.surfaceRaised
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Body { Layout.fillWidth: true; field: order.ProductName; maximumLineCount: 1 }
            Caption { Layout.fillWidth: true; text: order.OrderType.text + "  ·  " + order.TransactionStatus.text }
            Caption {
                Layout.fillWidth: true
                text: Texts.local("Order number") + Texts.local(":") + order.OrderUuid.text
                color: Theme.textMuted
                maximumLineCount: 1
            }
            Caption { Layout.fillWidth: true; text: Texts.local("Paid at") + Texts.local(":") + order.PayTime.text }
            Caption { Layout.fillWidth: true; text: Texts.local("Paid with") + Texts.local(":") + order.PayeeName.text }
        }

        ColumnLayout {
            spacing: Theme.spaceXS

            Body { Layout.alignment: Qt.AlignRight; field: order.Amount; font.bold: true }
            TextButton { Layout.alignment: Qt.AlignRight; field: order.copyButton; text: Texts.local("Copy") }
        }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
