import QtQuick
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Ui

// Text of several lines to type. Its field decides what is accepted; with an InputFieldSubmit, a line feed submits.
T.TextArea {
    id: area

    property InputState field

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    enabled: field?.interactable ?? true
    implicitWidth: 480
    implicitHeight: Math.max(Theme.controlHeight, contentHeight + topPadding + bottomPadding)
    padding: Theme.spaceM
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.pixelSize: Theme.fontBody
    color: Theme.text
    wrapMode: TextEdit.Wrap
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    selectByMouse: true
    Accessible.name: placeholderText

    // The field has the last word: what it refuses is taken out again.
    onTextChanged: {
        if (!field || text === field.text)
            return
        const fromEnd = length - cursorPosition
        field.edit(text)
        if (text !== field.text) {
            text = field.text
            cursorPosition = Math.max(0, length - fromEnd)
        }
    }

    Connections {
        target: area.field

        function onTextChanged() {
            if (area.text !== area.field.text)
                area.text = area.field.text
        }
    }

    Component.onCompleted: text = field?.text ?? ""

    background: FieldGround { focused: area.activeFocus }

    Body {
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        visible: area.length === 0 && area.preeditText === ""
        text: area.placeholderText
        color: Theme.textMuted
        Accessible.ignored: true
    }
}
