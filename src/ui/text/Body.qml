import QtQuick
import Korvato.Platform
import Korvato.Ui

// Running text, and the base of all text styles. Always plain, since much of it comes from a server.
Text {
    property TextState field

    objectName: field?.objectName ?? ""
    visible: field?.active ?? true
    text: field?.text ?? ""
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: Theme.fontBody
    wrapMode: Text.Wrap
    elide: maximumLineCount < 100 ? Text.ElideRight : Text.ElideNone

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
