import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The weekly goals; going back saves them.
Page {
    title: Texts.local("Weekly goals")

    SetTargetView_OnlyForm { id: form }
    SetSliderValue { id: week; objectName: "week"; minimum: 1; maximum: 7; suffix: "days" }
    SetSliderValue { id: calories; objectName: "calories"; minimum: 1; maximum: 50; valueScale: 100; suffix: "kcal" }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        GoalSliders { week: week; calories: calories }
        Caption { Layout.fillWidth: true; text: Texts.local("Your goals are saved when you go back.") }

        StatusView {
            Layout.fillWidth: true
            visible: failed
            field: form.ProfileState
            retryField: form.RetryProfile
            failedText: Texts.local("Your profile could not be loaded")
        }
    }
}
