import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "speedometer2"
    title: Texts.local("Weight")
    save: pop.SaveBtn

    SelectHeightAndWeightPop {
        id: pop

        picker.startValue: 200
        picker.valueCount: 2800
        picker.suffix: "kg"
    }

    RulerPicker { Layout.fillWidth: true; name: "WeightRuler"; picker: pop.picker }
}
