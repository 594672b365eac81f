import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// One belt: whether it is connected, and the heart rate that it sends.
Page {
    title: Texts.local("Heart rate belt")

    HeartRateForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        Card {
            padding: Theme.spaceL

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                Item {
                    implicitWidth: Theme.iconL
                    implicitHeight: Theme.iconL

                    Icon {
                        objectName: form.connectSul.objectName
                        anchors.centerIn: parent
                        visible: form.connectSul.active
                        name: "check-circle-fill"
                        color: Theme.success
                        size: Theme.iconL
                    }

                    Icon {
                        objectName: form.connectFail.objectName
                        anchors.centerIn: parent
                        visible: form.connectFail.active
                        name: "x-circle-fill"
                        color: Theme.accentText
                        size: Theme.iconL
                    }

                    Spinner {
                        objectName: form.connecting.objectName
                        anchors.centerIn: parent
                        visible: form.connecting.active
                        size: Theme.iconL
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Title { Layout.fillWidth: true; field: form.title; visible: text !== "" }
                    Body {
                        Layout.fillWidth: true
                        field: form.beltName
                        visible: text !== ""
                        color: Theme.textSecondary
                        maximumLineCount: 1
                    }
                }
            }
        }

        // The rate, large enough to read from across the room.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXL
            spacing: 0

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "heart-pulse-fill"
                color: Theme.accent
                size: Theme.iconL
            }

            Text {
                objectName: form.rate.objectName
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: form.rate.text
                color: Theme.text
                font.pixelSize: Theme.fontGiant
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text + " " + Texts.local("bpm")
            }

            Caption {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Texts.local("bpm")
                color: Theme.textSecondary
            }
        }
    }
}
