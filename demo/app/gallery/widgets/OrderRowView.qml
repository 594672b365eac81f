import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// One order record.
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

            implicitWidth: 132
            implicitHeight: 132
            radius: Theme.radiusS
            color: Theme.surfaceRaised
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Body { Layout.fillWidth: true; field: order.ProductName; maximumLineCount: 1 }
            Caption { Layout.fillWidth: true; text: order.OrderType.text + "  ·  " + order.PayTime.text; maximumLineCount: 1 }
            Caption { Layout.fillWidth: true; field: order.OrderUuid; color: Theme.textMuted; maximumLineCount: 1 }
        }

        ColumnLayout {
            spacing: 0

            Body { Layout.alignment: Qt.AlignRight; field: order.Amount; font.bold: true }
            Tag { Layout.alignment: Qt.AlignRight; text: order.TransactionStatus.text }
        }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
