import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

QuestionnaireStep {
    number: 3
    question: Texts.local("How do you train?")

    SelectSportsView { id: form }
    ExperienceSportsUIComp { id: experience }
    SportPurposeUIComp { id: purposes }

    Heading { text: Texts.local("Sports experience") }
    ChoiceRows { list: experience; name: "Experience" }
    Heading { Layout.topMargin: Theme.spaceL; text: Texts.local("Training purposes") }
    PurposeRows { list: purposes }
}
