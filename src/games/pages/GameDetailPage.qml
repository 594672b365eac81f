import QtQuick
import Korvato.Games
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// A pose game's details; its start asks for the camera and loads the game.
Page {
    title: Texts.local("G02.Game details")

    View_GameDetail {
        id: form

        gameLink: Component { CourseLinkRow {} }
        gameLinkInsParent: content.levels
        calories: "40"
        difficulty: Texts.local("G01.Easy")
        courseDuration: "3"
        courseDetails: Texts.local("G02.Pose game details")
    }

    GameDetailContent {
        id: content

        form: form
    }
}
