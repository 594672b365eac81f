import QtQuick
import Korvato.Games
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The rhythm wall game's details.
Page {
    title: Texts.local("G02.Game details")

    G02_DetailPage {
        id: form

        gameLink: Component { CourseLinkRow {} }
        gameLinkInsParent: content.levels
        calories: "60"
        difficulty: Texts.local("G01.Hard")
        courseDuration: "2"
        courseDetails: Texts.local("G02.Wall game details")
    }

    GameDetailContent {
        id: content

        form: form
        fallbackCover: "qrc:/qt/qml/Korvato/Games/pages/covers/wall.svg"
    }
}
