pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Platform
import Korvato.Ui

// A short numeric code, one box to a digit. The text field lies over the boxes, so that it gets the touches and the
// keys, and draws nothing of its own.
Item {
    id: code

    required property InputState field
    property int length: field.characterLimit > 0 ? field.characterLimit : 4
    property string accessibleName

    // Puts the cursor in the code.
    function takeFocus() { input.forceActiveFocus() }

    implicitWidth: length * 176 + (length - 1) * Theme.spaceM
    implicitHeight: 200

    Row {
        anchors.centerIn: parent
        spacing: Theme.spaceM

        Repeater {
            model: code.length

            Rectangle {
                id: box

                required property int index
                readonly property bool current: input.activeFocus
                                                && (index === input.length
                                                    || (index === code.length - 1 && input.length === code.length))

                width: 176
                height: code.height
                radius: Theme.radiusM
                color: Theme.sunken
                border.color: current ? Theme.accent : Theme.surfaceRaised
                border.width: current ? Theme.stroke : Theme.hairline
                opacity: input.enabled ? 1 : Theme.disabledOpacity

                Body {
                    anchors.centerIn: parent
                    text: input.text.charAt(box.index)
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                    Accessible.ignored: true
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: Theme.stroke
                    height: Theme.fontHeadline
                    visible: box.current && input.length < code.length && input.cursorVisible
                    color: Theme.accent
                }
            }
        }
    }

    InputField {
        id: input

        anchors.fill: parent
        field: code.field
        color: Theme.clear
        selectionColor: Theme.clear
        selectedTextColor: Theme.clear
        selectByMouse: false
        inputMethodHints: Qt.ImhDigitsOnly
        background: Item {}
        cursorDelegate: Item {}
        Accessible.name: code.accessibleName
    }
}
