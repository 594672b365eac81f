import QtQuick
import Korvato.Platform
import Korvato.Ui

// An on-off control with no look of its own. With `autoExclusive`, one of the toggles under a parent is on.
Pressable {
    property ToggleState field

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    enabled: field?.interactable ?? true
    checkable: true
    checked: field?.isOn ?? false
    Accessible.role: autoExclusive ? Accessible.RadioButton : Accessible.CheckBox

    onCheckedChanged: {
        if (field)
            field.isOn = checked
    }
}
