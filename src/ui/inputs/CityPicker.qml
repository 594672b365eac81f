import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A province wheel and the wheel of its cities.
RowLayout {
    id: area

    required property KorvatoCityPicker picker
    property string name: "CityPicker"

    spacing: Theme.spaceS
    opacity: picker.alpha
    Component.onCompleted: picker.FadeIn()
    Keys.onSpacePressed: picker.OnSpaceKey()

    Wheel {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        name: area.name + "Province"
        model: area.picker.provinceNames.length
        texts: area.picker.provinceNames
        selected: area.picker.provinceIndex
        onTurned: row => area.picker.provinceIndex = row
    }

    Wheel {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        name: area.name + "City"
        model: area.picker.cityNames.length
        texts: area.picker.cityNames
        selected: area.picker.cityIndex
        onTurned: row => area.picker.cityIndex = row
    }
}
