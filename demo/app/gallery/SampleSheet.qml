import QtQuick
import QtQuick.Layouts
import Korvato.Ui

Sheet {
    id: popup

    title: "Weekly goal"

    CheckBox { Layout.fillWidth: true; autoExclusive: true; text: "Two workouts, to get going" }
    CheckBox { Layout.fillWidth: true; autoExclusive: true; text: "Three workouts, to keep fit"; checked: true }
    CheckBox { Layout.fillWidth: true; autoExclusive: true; text: "Five workouts, to push on" }
    PrimaryButton { Layout.fillWidth: true; Layout.topMargin: Theme.spaceS; text: "Save"; onClicked: popup.hide() }
}
