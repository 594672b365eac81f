import QtQuick
import Korvato.Demo
import Korvato.Ui

Page {
    title: "Korvato gallery"
    canGoBack: false
    actions: IconButton {
        objectName: "Turn"
        iconName: "phone-landscape"
        text: "Turn the window"
    }

    GalleryForm { id: form }

    TabBar {
        id: tabs

        width: parent.width

        Tab { id: contentTab; objectName: "ContentTab"; text: "Content"; checked: true }
        Tab { id: buttonsTab; objectName: "ButtonsTab"; text: "Buttons" }
        Tab { id: inputsTab; objectName: "InputsTab"; text: "Inputs" }
        Tab { id: moreTab; objectName: "MoreTab"; text: "More" }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.height

        ContentSamples { anchors.fill: parent; visible: contentTab.checked; form: form }
        ButtonSamples { anchors.fill: parent; visible: buttonsTab.checked; form: form }
        InputSamples { anchors.fill: parent; visible: inputsTab.checked; form: form }
        MoreSamples { anchors.fill: parent; visible: moreTab.checked }
    }
}
