import QtQuick
import Korvato.Games
import Korvato.Ui

// A score that floats up from a hit: large and outlined, to be read from across the room over the camera picture.
Item {
    id: prompt

    property alias behaviour: behaviour

    width: label.implicitWidth
    height: label.implicitHeight

    ScorePromptText {
        id: behaviour
    }

    Text {
        id: label

        objectName: "ScoreText"
        anchors.centerIn: parent
        text: behaviour.text
        opacity: behaviour.alpha
        color: behaviour.loss ? Theme.accentText : Theme.warning
        style: Text.Outline
        styleColor: Theme.overlay
        font.pixelSize: Theme.fontGiant
        font.weight: Font.Black
    }
}
