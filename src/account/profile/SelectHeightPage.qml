import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

QuestionnaireStep {
    number: 2
    question: Texts.local("How tall are you, and what do you weigh?")

    SelectHeightView { id: form }

    Heading { text: Texts.local("Height") }
    RulerPicker { Layout.fillWidth: true; name: "SelectHeight"; picker: form.height }
    Heading { Layout.topMargin: Theme.spaceL; text: Texts.local("Weight") }
    RulerPicker { Layout.fillWidth: true; name: "SelectWeight"; picker: form.weight }
}
