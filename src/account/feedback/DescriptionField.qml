pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Ui

// Several lines of text to type, as a field of its own decides what is accepted.
T.TextArea {
    id: area

    property InputState field

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    enabled: field?.interactable ?? true
    text: field?.text ?? ""

    implicitWidth: 480
    padding: Theme.spaceM
    opacity: enabled ? 1 : Theme.disabledOpacity
    wrapMode: TextEdit.Wrap
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    selectByMouse: true
    Accessible.name: placeholderText

    onTextChanged: {
        if (!field || text === field.text)
            return
        const fromEnd = length - cursorPosition
        field.edit(text)
        if (text !== field.text) {
            text = Qt.binding(() => area.field.text)
            cursorPosition = Math.max(0, length - fromEnd)
        }
    }

    background: FieldGround { focused: area.activeFocus }

    // A text area of the templates draws no placeholder of its own.
    Body {
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        visible: area.length === 0 && area.preeditText === ""
        text: area.placeholderText
        color: Theme.textMuted
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    cursorDelegate: Rectangle {
        visible: area.cursorVisible
        width: Theme.stroke
        color: Theme.accent
    }
}
