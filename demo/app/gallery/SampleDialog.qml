import QtQuick
import QtQuick.Layouts
import Korvato.Ui

Dialog {
    id: popup

    iconName: "flag"
    titleField: popup.label(0)
    buttons: [
        SecondaryButton { Layout.fillWidth: true; field: popup.button(0); text: "End now"; onClicked: popup.hide() },
        PrimaryButton { Layout.fillWidth: true; field: popup.button(1); text: "Keep going"; onClicked: popup.hide() }
    ]

    DialogText { field: popup.label(1) }
}
