import QtQuick
import Korvato.Training
import Korvato.Ui

// One level of the score pop-up: it rises and fades above the middle of the page, with the count of a streak.
Item {
    id: popup

    property alias item: behaviour
    property string text
    property color tint

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height * 0.45 - behaviour.rise
    width: label.implicitWidth
    height: label.implicitHeight
    opacity: behaviour.alpha

    ScoreAnimationItem { id: behaviour }

    Text {
        id: label

        text: popup.text
        color: popup.tint
        font.pixelSize: Theme.fontGiant
        font.bold: true
        style: Text.Outline
        styleColor: Theme.overlay
    }
    Text {
        anchors.left: label.right
        anchors.leftMargin: Theme.spaceS
        anchors.bottom: label.bottom
        visible: behaviour.countShown
        text: behaviour.countText
        color: popup.tint
        font.pixelSize: Theme.fontHeadline
        font.bold: true
    }
}
