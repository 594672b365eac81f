import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Platform
import Korvato.Ui

// The belts around, while training is near: a tap connects one.
Sheet {
    hideOnBack: true
    title: Texts.local("Heart rate belt")

    Pop_D02_3 { id: rules; heartPop: adapter }

    Caption {
        objectName: rules.Title.objectName
        Layout.fillWidth: true
        visible: rules.Title.active
        text: Texts.local("Tap your belt to connect it")
        color: Theme.textSecondary
    }

    ColumnLayout {
        objectName: rules.Loading.objectName
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceM
        Layout.bottomMargin: Theme.spaceM
        visible: rules.Loading.active
        spacing: Theme.spaceM

        Spinner { Layout.alignment: Qt.AlignHCenter; visible: !rules.noRadio.active }
        Icon {
            objectName: rules.noRadio.objectName
            Layout.alignment: Qt.AlignHCenter
            visible: rules.noRadio.active
            name: "bluetooth"
            color: Theme.textMuted
            size: Theme.iconL
        }
        Body {
            Layout.fillWidth: true
            text: rules.Loading.text
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ListView {
        id: belts

        readonly property int rowHeight: 148

        objectName: "HeartPop"
        Layout.fillWidth: true
        // Up to four rows show at once; the rest scroll. A list of no height would make no row to measure, and a
        // hidden one would not start its adapter.
        Layout.preferredHeight: adapter.count > 0 ? Math.max(rowHeight, Math.min(contentHeight, 4 * rowHeight)) : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: Texts.local("Heart rate belt")

        HeartPop {
            id: adapter

            rowTemplate: Component { BeltPopupRow {} }
        }
    }
}
