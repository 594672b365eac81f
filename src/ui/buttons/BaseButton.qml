import QtQuick
import Korvato.Platform
import Korvato.Ui

// A button with no look of its own. A click goes to the visible forms under the button's objectName, and to the
// listeners of its field.
Pressable {
    id: button

    property ButtonState field

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    enabled: field?.interactable ?? true
    Accessible.role: Accessible.Button

    onClicked: Buttons.click(button, field)
}
