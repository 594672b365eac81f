import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// The date wheels on a card of their own, with a button that hands the date on; `KorvatoDateTimePicker.Show` makes
// it and it goes once it has faded out.
Rectangle {
    id: panel

    readonly property KorvatoDateTimePicker picker: KorvatoDateTimePicker {}

    objectName: "DatePickerPanel"
    radius: Theme.radiusL
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.hairline
    opacity: picker.alpha

    InputShield {}

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceM
        spacing: Theme.spaceS

        DatePicker {
            Layout.fillWidth: true
            Layout.fillHeight: true
            picker: panel.picker
            fades: false
        }

        PrimaryButton {
            objectName: "DatePickerOk"
            Layout.fillWidth: true
            enabled: !panel.picker.animating
            text: Texts.local("OK")
            onClicked: panel.picker.ReturnCurrent()
        }
    }
}
