import QtQuick
import Korvato.Games
import Korvato.Ui

// The points of a strike, popping up over the hole: it swells, then rises and fades.
Item {
    id: prompt

    width: label.implicitWidth
    height: label.implicitHeight

    MoleScorePromptText {
        id: behaviour
    }

    Text {
        id: label

        objectName: "MoleScorePrompt"
        anchors.centerIn: parent
        text: behaviour.text
        opacity: behaviour.alpha
        color: behaviour.loss ? Theme.moleBadFur : Theme.warning
        style: Text.Outline
        styleColor: Theme.moleInk
        font.pixelSize: Theme.fontGiant * 0.75
        font.weight: Font.Black

        SequentialAnimation on scale {
            running: prompt.visible
            loops: 1

            NumberAnimation { from: 0.4; to: 1.25; duration: 160; easing.type: Easing.OutBack }
            NumberAnimation { to: 1; duration: 140 }
        }
    }
}
