import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// How the training page looks: everything the smart course shows, or the course video with the essentials only.
Page {
    title: Texts.local("Smart course screen")

    E02_6_Form { id: form }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ChoiceRow {
                field: form.smartToggle
                text: Texts.local("Smart display")
                subtitle: Texts.local("Your camera picture, the score and the heart rate beside the coach")
            }
            ChoiceRow {
                field: form.conciseToggle
                text: Texts.local("Concise display")
                subtitle: Texts.local("The coach's video with the essentials only")
            }
        }
    }
}
