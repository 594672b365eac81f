import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The two weekly goals, each a slider with its value.
ColumnLayout {
    id: goals

    required property SetSliderValue week
    required property SetSliderValue calories

    Layout.fillWidth: true
    spacing: Theme.spaceS

    Repeater {
        model: [
            { caption: "Training days a week", slider: goals.week, name: "WeekSlider" },
            { caption: "Calories to burn a week", slider: goals.calories, name: "CaloriesSlider" }
        ]

        ColumnLayout {
            id: goal

            required property var modelData

            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceL
            spacing: Theme.spaceXS

            RowLayout {
                Layout.fillWidth: true
                Heading { Layout.fillWidth: true; text: Texts.local(goal.modelData.caption) }
                Title {
                    objectName: goal.modelData.name + "Value"
                    text: goal.modelData.slider.SliderValueText.text
                    color: Theme.accentText
                }
            }

            Slider {
                Layout.fillWidth: true
                name: goal.modelData.name
                from: goal.modelData.slider.minimum
                to: goal.modelData.slider.maximum
                value: goal.modelData.slider.value
                onMoved: goal.modelData.slider.value = value
            }
        }
    }
}
