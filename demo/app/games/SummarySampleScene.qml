import QtQuick
import Korvato.Demo
import Korvato.Games
import Korvato.Ui

// A game's summary over a drawn stand-in for the game's picture.
Rectangle {
    id: scene

    color: Theme.sunken

    SummarySample {
        summary: summary
    }

    Repeater {
        model: 7

        Rectangle {
            required property int index

            x: 160 + index * 240
            y: 260 + (index % 3) * 200
            width: Theme.iconL
            height: width
            radius: width / 2
            color: index % 2 ? Theme.warning : Theme.accent
        }
    }

    SummaryPanelView {
        id: summary

        title: "Torch relay"
        choices: GamePoseButtons { compact: true }
    }
}
