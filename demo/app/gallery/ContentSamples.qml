import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Ui

ScrollColumn {
    id: samples

    required property GalleryForm form

    objectName: "ContentSamples"

    Card {
        padding: Theme.spaceS

        Picture {
            Layout.fillWidth: true
            implicitHeight: 420
            field: samples.form.Cover
            radius: Theme.spaceS

            IconButton {
                anchors.centerIn: parent
                size: 148
                color: Theme.scrim
                iconName: "play-fill"
                text: "Play"
            }
        }

        ColumnLayout {
            Layout.margins: Theme.spaceXS
            Layout.topMargin: 0
            spacing: Theme.spaceS

            ColumnLayout {
                spacing: 0

                Title { text: "Sunrise full-body flow" }
                Caption { text: "18 min  ·  142 kcal  ·  with Mara" }
            }

            Row {
                spacing: Theme.spaceXS

                Tag { text: "Scored" }
                Tag { text: "Beginner"; tint: Theme.success }
                Tag { text: "Members"; tint: Theme.member }
            }

            ProgressBar { Layout.fillWidth: true; value: 0.62 }
        }
    }

    Specimen {
        title: "Rows"
        padding: 0
        gap: 0

        ListRow { iconName: "heart-pulse"; text: "Heart-rate belt"; value: "72 bpm" }
        Divider {}
        ListRow {
            iconName: "bell"
            text: "Reminders"
            subtitle: "Every weekday at seven"
            trailing: Switch { text: "Reminders"; checked: true }
        }
        Divider {}
        ListRow { iconName: "trophy"; text: "Pressed"; down: true }
        Divider {}
        ListRow { iconName: "cast"; text: "Disabled"; enabled: false }
    }

    Specimen {
        title: "Type"
        gap: Theme.spaceXS

        Headline { text: "Headline" }
        Title { text: "Title  每日训练" }
        Heading { text: "Heading  全身燃脂" }
        Body { Layout.fillWidth: true; text: "Body. Follow the coach while the camera scores every move." }
        Caption { objectName: "LastCaption"; text: "Caption  跟随教练，摄像头为每个动作打分" }
    }

    Specimen {
        title: "Charts"

        RowLayout {
            spacing: Theme.spaceM

            RingChart {
                objectName: "SampleRing"
                Layout.preferredWidth: 240
                Layout.preferredHeight: 240
                parts: [0.5, 0.25]
                colors: [Theme.heartZone5, Theme.heartZone3]

                Heading { anchors.centerIn: parent; text: "75%" }
            }

            LineChart {
                objectName: "SampleLine"
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                values: [92, 118, 135, 141, 128, 150, 122]
                unit: "bpm"
            }
        }

        BarChart {
            objectName: "SampleBars"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            values: [1.5, 4.2, 6.8, 2.1, 0.4]
            labels: ["Warm-up", "Fat burn", "Aerobic", "Anaerobic", "Maximum"]
            colors: [Theme.heartZone1, Theme.heartZone2, Theme.heartZone3, Theme.heartZone4, Theme.heartZone5]
        }
    }
}
