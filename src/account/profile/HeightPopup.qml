import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "rulers"
    title: Texts.local("Height")
    save: pop.SaveBtn

    SelectHeightAndWeightPop {
        id: pop

        picker.startValue: 500
        picker.valueCount: 2000
        picker.suffix: "cm"
    }

    RulerPicker { Layout.fillWidth: true; name: "HeightRuler"; picker: pop.picker }
}
