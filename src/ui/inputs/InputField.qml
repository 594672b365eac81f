pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Ui

// One line of text to type. Its field decides what is accepted.
T.TextField {
    id: input

    property InputState field
    property string iconName
    property bool invalid: false

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    enabled: field?.interactable ?? true
    text: field?.text ?? ""

    implicitWidth: 480
    implicitHeight: implicitBackgroundHeight
    leftPadding: Theme.spaceM + (icon.visible ? icon.width + Theme.spaceS : 0)
    rightPadding: Theme.spaceM
    opacity: enabled ? 1 : Theme.disabledOpacity
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.fontBody
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    selectByMouse: true
    Accessible.name: placeholderText

    onTextEdited: {
        if (!field)
            return
        const fromEnd = length - cursorPosition
        field.edit(text)
        if (text !== field.text) {
            text = Qt.binding(() => input.field.text)
            cursorPosition = Math.max(0, length - fromEnd)
        }
    }
    onEditingFinished: field?.editingFinished()

    background: FieldGround {
        focused: input.activeFocus
        invalid: input.invalid
    }

    cursorDelegate: Rectangle {
        visible: input.cursorVisible
        width: Theme.stroke
        color: Theme.accent
    }

    Icon {
        id: icon

        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        name: input.iconName
        color: Theme.textMuted
        size: Theme.iconS
    }

    Body {
        x: input.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: input.width - input.leftPadding - input.rightPadding
        visible: input.length === 0 && input.preeditText === ""
        text: input.placeholderText
        color: Theme.textMuted
        maximumLineCount: 1
        horizontalAlignment: input.horizontalAlignment
        Accessible.ignored: true
    }
}
