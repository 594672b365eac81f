import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Paged list"

    GalleryPagedListForm { id: form }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.bottomMargin: Theme.pageMargin
        spacing: Theme.spaceS

        Caption { objectName: "SessionSummary"; Layout.fillWidth: true; field: form.Summary }

        RowLayout {
            spacing: Theme.spaceS

            SecondaryButton { objectName: "ReloadSessions"; Layout.fillWidth: true; compact: true; text: "Reload" }
            SecondaryButton { objectName: "ShowEmpty"; Layout.fillWidth: true; compact: true; text: "Empty" }
            SecondaryButton { objectName: "ShowFailure"; Layout.fillWidth: true; compact: true; text: "Failure" }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radiusM
            color: Theme.surface
            clip: true

            ListView {
                id: sessions

                objectName: "Sessions"
                anchors.fill: parent
                anchors.topMargin: Theme.spaceXS
                anchors.bottomMargin: Theme.spaceXS
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: "Sessions"

                KorvatoPagedListAdapter {
                    id: adapter

                    rowTemplate: Component { SessionRowView {} }
                }
            }

            // The next page, on its way.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceM
                width: Theme.iconL
                height: Theme.iconL
                radius: width / 2
                color: Theme.surfaceRaised
                visible: form.Status.status === LoadState.Loading && adapter.count > 0

                Spinner { anchors.centerIn: parent; size: Theme.iconM }
            }

            StatusView {
                anchors.centerIn: parent
                width: parent.width
                visible: adapter.count === 0 && status !== LoadState.Success
                field: form.Status
                emptyText: "No sessions in this plan"
                retryField: form.Retry
            }
        }
    }
}
