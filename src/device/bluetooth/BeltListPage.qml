import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// The heart-rate belts around: found while the page shows, each leading to its connection page.
Page {
    title: Texts.local("Heart rate belt")
    actions: IconButton {
        objectName: "BluetoothHelp"
        iconName: "question-circle"
        text: Texts.local("Heart rate belt help")
    }

    HeartRateTableForm {
        id: form

        itemPrefab: Component { BeltRow {} }
        scrollView: rows
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                Rectangle {
                    implicitWidth: 2 * Theme.iconM
                    implicitHeight: 2 * Theme.iconM
                    radius: width / 2
                    color: Theme.accentSoft

                    Icon {
                        anchors.centerIn: parent
                        name: "heart-pulse-fill"
                        color: Theme.accentText
                    }
                }

                Body {
                    Layout.fillWidth: true
                    text: Texts.local("Wear the belt below your chest and moisten its pads. It shows up here when it is on.")
                    color: Theme.textSecondary
                }
            }
        }

        Caption {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            text: Texts.local("Belts nearby")
            color: Theme.textMuted
        }

        Card {
            visible: !form.sacningText.active
            padding: Theme.spaceXS

            ColumnLayout {
                id: rows

                objectName: "BeltRows"
                Layout.fillWidth: true
                spacing: 0
            }
        }

        // While the list is empty.
        ColumnLayout {
            objectName: form.sacningText.objectName
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceL
            visible: form.sacningText.active
            spacing: Theme.spaceM

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                visible: !form.noRadio.active
            }

            Icon {
                objectName: form.noRadio.objectName
                Layout.alignment: Qt.AlignHCenter
                visible: form.noRadio.active
                name: "bluetooth"
                color: Theme.textMuted
                size: Theme.iconL
            }

            Body {
                Layout.fillWidth: true
                text: form.sacningText.text
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
