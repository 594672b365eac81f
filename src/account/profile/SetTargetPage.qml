import QtQuick
import Korvato.Account
import Korvato.Platform

QuestionnaireStep {
    number: 4
    question: Texts.local("What are your goals for a week?")
    nextText: Texts.local("See my courses")

    SetTargetView { id: form }
    SetSliderValue { id: week; objectName: "week"; minimum: 1; maximum: 7; suffix: "days" }
    SetSliderValue { id: calories; objectName: "calories"; minimum: 1; maximum: 50; valueScale: 100; suffix: "kcal" }

    GoalSliders { week: week; calories: calories }
}
