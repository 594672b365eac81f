import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Ui

ScrollColumn {
    id: samples

    required property GalleryForm form

    Specimen {
        title: "Primary"

        PrimaryButton { Layout.fillWidth: true; field: samples.form.Counter; iconName: "play-fill"; text: "Start training" }

        RowLayout {
            spacing: Theme.spaceS

            PrimaryButton { Layout.fillWidth: true; text: "Pressed"; down: true }
            PrimaryButton { Layout.fillWidth: true; text: "Busy"; busy: true }
            PrimaryButton { objectName: "DisabledButton"; Layout.fillWidth: true; text: "Disabled"; enabled: false }
        }

        RowLayout {
            spacing: Theme.spaceXS

            Caption { text: "Started" }
            Caption { field: samples.form.Clicks; color: Theme.text; font.bold: true }
            Caption { text: "times" }
        }
    }

    Specimen {
        title: "Secondary"

        RowLayout {
            spacing: Theme.spaceS

            SecondaryButton { Layout.fillWidth: true; text: "Later" }
            SecondaryButton { Layout.fillWidth: true; text: "Pressed"; down: true }
            SecondaryButton { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        }
    }

    Specimen {
        title: "Compact and text"

        Row {
            spacing: Theme.spaceS

            PrimaryButton { compact: true; text: "Join" }
            SecondaryButton { compact: true; iconName: "share"; text: "Share" }
            PrimaryButton {
                compact: true
                iconName: "gem"
                text: "Become a member"
                color: Theme.member
                pressedColor: Theme.warning
                textColor: Theme.background
            }
        }

        Row {
            spacing: Theme.spaceS

            TextButton { text: "See all" }
            TextButton { text: "Pressed"; down: true }
            TextButton { text: "Disabled"; enabled: false }
        }
    }

    Specimen {
        title: "Icon"

        Row {
            spacing: Theme.spaceM

            IconButton { iconName: "search"; text: "Search" }
            IconButton { iconName: "heart-fill"; text: "Favourite"; color: Theme.accentSoft; iconColor: Theme.accent }
            IconButton { iconName: "pause-fill"; text: "Pause"; color: Theme.accent }
            IconButton { iconName: "gear"; text: "Settings"; color: Theme.surfaceRaised }
            IconButton { iconName: "gear"; text: "Pressed"; color: Theme.surfaceRaised; down: true }
            IconButton { iconName: "gear"; text: "Disabled"; color: Theme.surfaceRaised; enabled: false }
        }
    }
}
