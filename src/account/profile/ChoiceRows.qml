pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// The rows of a choice list, as chips that wrap; one of them is on, or any number.
Flow {
    id: rows

    required property ChoiceListComp list
    property string name: "Choice"

    Layout.fillWidth: true
    spacing: Theme.spaceS

    Repeater {
        model: rows.list.names

        Chip {
            required property int index
            required property string modelData

            objectName: rows.name
            checkable: false
            text: modelData
            checked: rows.list.chosen[index] ?? false
            Accessible.role: rows.list.single ? Accessible.RadioButton : Accessible.CheckBox
            onClicked: rows.list.toggle(index)
        }
    }
}
