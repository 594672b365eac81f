import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Small lists"

    GalleryListsForm { id: form }

    ScrollColumn {
        anchors.fill: parent

        Specimen {
            title: "Learners"
            padding: 0

            ListView {
                objectName: "Avatars"
                Layout.fillWidth: true
                implicitHeight: 176
                orientation: ListView.Horizontal
                clip: true
                Accessible.role: Accessible.List
                Accessible.name: "Learners"

                IconPagedList { rowTemplate: Component { AvatarView {} } }
            }
        }

        Specimen {
            title: "Phone area codes, from the backend"
            padding: 0

            Body {
                objectName: "ChosenArea"
                Layout.margins: Theme.spaceM
                Layout.bottomMargin: 0
                field: form.ChosenArea
                color: Theme.accentText
            }

            ListView {
                objectName: "AreaCodes"
                Layout.fillWidth: true
                implicitHeight: 5 * 132
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: "Phone area codes"

                SelectPhoneAreaList { rowTemplate: Component { AreaRowView {} } }
            }
        }

        Specimen {
            title: "Order records"
            padding: 0

            RowLayout {
                Layout.margins: Theme.spaceM
                Layout.bottomMargin: 0

                Body { objectName: "OrderCount"; Layout.fillWidth: true; field: form.OrderCount; color: Theme.textSecondary }
                TextButton { objectName: "AddOrders"; text: "Add two empty rows" }
            }

            ListView {
                objectName: "Orders"
                Layout.fillWidth: true
                implicitHeight: 4 * 180
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: "Order records"

                UserOrderRecordsList { rowTemplate: Component { OrderRowView {} } }
            }
        }
    }
}
