import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// The belt view: the scan's state, the belts that it found and the last heart rate heard.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "BlueUI"
        hint: Texts.local("Scans for heart-rate belts and shows the rate of a connected one. Connect a belt with the button.")

        BluetoothComponent {}
        BlueUI { id: blue; itemPrefab: beltRow; itemParent: beltList }

        // A found belt; connecting is the belt pop-up's, so a row is only a line.
        Component {
            id: beltRow

            Row {
                required property string modelData

                width: parent?.width ?? 0
                height: Theme.compactHeight
                spacing: Theme.spaceS

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "heart-pulse"
                    color: Theme.accent
                    size: Theme.iconS
                }
                Body {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.iconS - parent.spacing
                    text: parent.modelData
                    maximumLineCount: 1
                }
            }
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Card {
                width: parent.width

                Caption {
                    Layout.fillWidth: true
                    text: Texts.local("Heart rate")
                    color: Theme.textSecondary
                }
                Headline {
                    objectName: blue.hart.objectName
                    Layout.fillWidth: true
                    text: blue.hart.text !== "" ? blue.hart.text : "—"
                    Accessible.name: blue.hart.text
                }
                Body {
                    field: blue.scanState
                    Layout.fillWidth: true
                    color: Theme.textSecondary
                }
            }

            SecondaryButton {
                field: blue.pairBelt
                width: parent.width
                text: Texts.local("Connect a belt")
            }

            Caption {
                width: parent.width
                visible: blue.belts.length > 0
                text: Texts.local("Belts found")
                color: Theme.textSecondary
            }

            Column {
                id: beltList

                objectName: "BlueUIBelts"
                width: parent.width

                Repeater {
                    model: blue.belts
                    delegate: beltRow
                }
            }
        }
    }
}
