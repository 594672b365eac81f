import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The Game tab: a big tile for each game played with the whole body, then the rhythm wall game's cards.
Page {
    id: page

    title: Texts.local("Game")
    canGoBack: false
    aboveTabBar: true

    G01_GamesPage {
        id: form

        courseToShowItem: Component { CourseToShowItem { width: parent ? (parent.width - Theme.spaceM) / 2 : 0 } }
        parent: walls
        sp: "qrc:/qt/qml/Korvato/Games/pages/covers/wall.svg"
        moleSP: "qrc:/qt/qml/Korvato/Games/pages/covers/mole.svg"
        torchSP: "qrc:/qt/qml/Korvato/Games/pages/covers/torch.svg"
        reactionFlowSP: "qrc:/qt/qml/Korvato/Games/pages/covers/reaction.svg"
        testCreate: [
            { courseName: Texts.local("G01.Neon walls"), courseUuid: "wall-neon",
              courseShowLabels: [Texts.local("G01.Rhythm"), Texts.local("G01.Easy")] },
            { courseName: Texts.local("G01.Beat rush"), courseUuid: "wall-beat",
              courseShowLabels: [Texts.local("G01.Rhythm"), Texts.local("G01.Hard")] }
        ]
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        Heading { text: Texts.local("G01.Play with your body") }

        GameTile {
            objectName: "Mole"
            cover: form.moleSP
            name: Texts.local("踩地鼠")
            duration: form.lengthOf("Mole")
        }
        GameTile {
            objectName: "Torch"
            cover: form.torchSP
            name: Texts.local("传火炬")
            duration: form.lengthOf("Torch")
        }
        GameTile {
            objectName: "ReactionFlow"
            cover: form.reactionFlowSP
            name: Texts.local("节奏点")
            duration: form.lengthOf("ReactionFlow")
        }

        Heading {
            Layout.topMargin: Theme.spaceS
            text: Texts.local("G01.Rhythm walls")
        }

        Flow {
            id: walls

            Layout.fillWidth: true
            spacing: Theme.spaceM
        }
    }
}
