import QtQuick
import Korvato.Games
import Korvato.Ui

// The torch that the player's hand carries: its flame sits on the hand, the handle hangs below it.
Item {
    id: marker

    objectName: "HandTorch"
    width: 120
    height: 120

    HandTorch {
        firePoint: firePoint
    }

    // The handle, wound with cloth near the top.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 10
        width: 26
        height: 130
        radius: 13
        color: Theme.gameWood
        border.color: Theme.gameWoodDark
        border.width: Theme.stroke
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2
        width: 50
        height: 34
        radius: Theme.radiusS
        color: Theme.gameIron
    }

    Flame {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: -14
        width: 84
        height: 120
    }

    // What lights torches: the heart of the flame, on the hand.
    Item {
        id: firePoint

        anchors.centerIn: parent
        width: 2
        height: 2
    }
}
