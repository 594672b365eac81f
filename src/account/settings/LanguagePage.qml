import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The languages of the app. A new choice takes effect when the page closes.
Page {
    title: Texts.local("Language")

    E00_1_LanguageSetting { id: form }

    ScrollColumn {
        anchors.fill: parent

        Caption {
            Layout.fillWidth: true
            text: Texts.local("The app starts again in the language you choose when you leave this page.")
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            Repeater {
                model: form.rows

                ChoiceRow {
                    required property LanguageToggle modelData

                    field: modelData.toggle
                    text: modelData.toggleName
                    autoExclusive: false
                }
            }
        }
    }
}
