import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

QuestionnaireStep {
    number: 4
    question: Texts.local("What are your goals for a week?")
    nextText: Texts.local("See my courses")

    SetTargetView { id: form }
    SetSliderValue { id: week; objectName: "week"; minimum: 1; maximum: 7; Suffix: "days" }
    SetSliderValue { id: calories; objectName: "calories"; minimum: 1; maximum: 50; ValueScale: 100; Suffix: "kcal" }

    GoalSliders { week: week; calories: calories }
}
