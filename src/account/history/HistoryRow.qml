import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// One training run: the video's name with a smart-mode tag, when it was trained, and its length and calories. Pressing
// it opens the run's result.
BaseButton {
    id: row

    property alias details: details

    objectName: "HistoricalData"
    field: details.btn
    implicitHeight: content.implicitHeight + 2 * Theme.spaceS
    text: details.Total.text

    MyDetails { id: details }
    F02_3_PagedHistorical { myDetails: details }

    background: Rectangle { color: row.down ? Theme.pressed : Theme.clear }

    RowLayout {
        id: content

        x: Theme.pageMargin
        y: Theme.spaceS
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            Body {
                objectName: "Total"
                Layout.fillWidth: true
                text: details.Total.text
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Caption { field: details.Data; color: Theme.textMuted; wrapMode: Text.NoWrap }
                Tag { field: details.smartModeParent; text: details.smartMode.text }
                Item { Layout.fillWidth: true }
            }
        }

        ColumnLayout {
            spacing: Theme.spaceXS

            Body {
                objectName: "K"
                Layout.alignment: Qt.AlignRight
                text: details.K.text + " " + Texts.local("kcal")
                font.bold: true
            }
            Caption {
                objectName: "Time"
                Layout.alignment: Qt.AlignRight
                text: Format.duration(Number(details.Time.text))
                color: Theme.textSecondary
            }
        }
    }

    Divider { anchors.bottom: parent.bottom; x: Theme.pageMargin; width: parent.width - 2 * Theme.pageMargin }
}
