pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The teaching clips of one video: the chosen clip in the player above, the list to choose from below.
Page {
    id: page

    title: Texts.local("Teaching")
    actions: [
        IconButton { objectName: "ScreencastHelp"; iconName: "cast"; text: Texts.local("ScreencastHelp") }
    ]

    CourseResolveC04 { id: form; scroll: clips }

    Rectangle {
        id: preview

        width: parent.width
        height: Math.round(width * 9 / 16)
        color: Theme.sunken

        Picture {
            anchors.fill: parent
            field: form.CoveImage
        }

        VideoSurface {
            id: surface

            objectName: "displayUI"
            anchors.fill: parent

            AutoAddMediaPlayerToUI {}
        }

        IconButton {
            anchors.centerIn: parent
            field: form.PlayBtn
            size: 184
            color: Theme.accent
            iconName: "play-fill"
            text: Texts.local("Play")
        }

        IconButton {
            anchors.centerIn: parent
            field: form.PauseBtn
            size: 184
            color: Theme.scrim
            iconName: "pause-fill"
            text: Texts.local("Pause")
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width * progress.value
            height: Theme.stroke * 2
            color: Theme.accent

            VideoTimeSlider { id: progress }
        }
    }

    ScrollColumn {
        anchors.top: preview.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Title {
            Layout.fillWidth: true
            field: form.Title
            maximumLineCount: 2
        }

        StatusView {
            Layout.fillWidth: true
            field: form.ClipsState
            emptyIcon: "mortarboard"
            emptyText: Texts.local("This video has no teaching clips.")
        }

        ColumnLayout {
            id: clips

            objectName: "TeachingClips"
            Layout.fillWidth: true
            spacing: Theme.spaceS
        }
    }
}
