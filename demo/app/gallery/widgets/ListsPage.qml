import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Demo
import Korvato.Platform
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
                implicitHeight: areaList.count > 0 ? 5 * 132 : 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: "Phone area codes"

                SelectPhoneAreaList {
                    id: areaList

                    rowTemplate: Component { AreaRowView {} }
                }
            }

            StatusView {
                Layout.fillWidth: true
                visible: areaList.count === 0
                status: LoadState.SuccessNotData
                emptyIcon: "telephone"
                emptyText: "The area codes load for a signed-in user"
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
