import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Ui

ScrollColumn {
    id: samples

    required property GalleryForm form

    Specimen {
        title: "Fields"

        InputField { Layout.fillWidth: true; field: samples.form.Digits; iconName: "shield-lock"; placeholderText: "Four digits" }
        InputField { Layout.fillWidth: true; field: samples.form.Nickname; iconName: "person"; placeholderText: "Nickname" }

        RowLayout {
            spacing: Theme.spaceS

            InputField { Layout.fillWidth: true; text: "Invalid"; invalid: true }
            InputField { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        }

        RowLayout {
            spacing: Theme.spaceS

            Dropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; field: samples.form.Quality }
            Dropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; field: samples.form.Unavailable }
        }
    }

    Specimen {
        title: "Switches and boxes"

        Row {
            spacing: Theme.spaceM

            Switch { field: samples.form.Reminders; text: "Reminders" }
            Switch { text: "Off" }
            Switch { text: "Pressed"; down: true }
            Switch { text: "Disabled"; enabled: false; checked: true }
            Switch { text: "Disabled"; enabled: false }
        }

        Row {
            spacing: Theme.spaceL

            CheckBox { text: "On"; checked: true }
            CheckBox { text: "Off" }
            CheckBox { text: "Disabled"; enabled: false; checked: true }
        }

        Caption { field: samples.form.Echo }
    }

    Specimen {
        title: "Wheels"

        DatePicker { Layout.fillWidth: true; name: "GalleryDate"; picker: samples.form.datePicker }
        Caption { field: samples.form.PickedDate }
        CityPicker { Layout.fillWidth: true; name: "GalleryArea"; picker: samples.form.cityPicker }
        Caption { field: samples.form.PickedArea }
        RulerPicker { Layout.fillWidth: true; name: "GalleryRuler"; picker: samples.form.ruler }
    }

    Specimen {
        title: "Chips"

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Chip { text: "Cardio"; iconName: "fire"; checked: true }
            Chip { text: "Strength" }
            Chip { text: "Yoga" }
            Chip { text: "Stretch" }
            Chip { text: "Pressed"; down: true }
            Chip { text: "Disabled"; enabled: false }
        }
    }

    Specimen {
        title: "Tabs"

        TabBar {
            Layout.fillWidth: true

            Tab { text: "Week"; checked: true }
            Tab { text: "Month" }
            Tab { text: "Pressed"; down: true }
            Tab { text: "Disabled"; enabled: false }
        }
    }
}
