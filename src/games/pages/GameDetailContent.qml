pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Platform
import Korvato.Ui

// What both game detail pages show: the cover, the name, what the game asks of the body, its one level, and the
// start button below it all.
Item {
    id: content

    required property GameDetailBase form
    /// Shown while the form gives no cover of its own.
    property url fallbackCover
    property alias levels: levels

    anchors.fill: parent

    component Stat: Rectangle {
        id: stat

        property string icon
        property string value
        property string unit
        /// The name of the value's text.
        property string valueName

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: statColumn.implicitHeight + 2 * Theme.spaceS
        radius: Theme.radiusM
        color: Theme.surface

        ColumnLayout {
            id: statColumn

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceS
            spacing: Theme.spaceXS

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: stat.icon
                color: Theme.accentText
                size: Theme.iconM
            }
            Heading {
                objectName: stat.valueName
                Layout.fillWidth: true
                text: stat.value
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Caption {
                Layout.fillWidth: true
                text: stat.unit
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: start.height + 2 * Theme.spaceM
        spacing: Theme.spaceM

        Picture {
            objectName: "CoverImage"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(width / 2)
            radius: Theme.radiusL
            color: Theme.surface
            field: content.form.CoverImage
            source: content.fallbackCover
        }

        Title {
            objectName: "CourseName"
            Layout.fillWidth: true
            text: content.form.CourseName.text
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Stat {
                valueName: "GameCalories"
                icon: "fire"
                value: content.form.CaloriesText.text
                unit: Texts.local("kcal")
            }
            Stat {
                valueName: "GameDifficulty"
                icon: "bar-chart-fill"
                value: content.form.DifficultyText.text
                unit: Texts.local("G02.Difficulty")
            }
            Stat {
                valueName: "GameDuration"
                icon: "clock"
                value: content.form.DurationText.text
                unit: Texts.local("Duration")
            }
        }

        Heading { text: Texts.local("G02.About the game") }

        Body {
            objectName: "CourseDetails"
            Layout.fillWidth: true
            text: content.form.courseDetails
            wrapMode: Text.Wrap
            color: Theme.textSecondary
        }

        Heading { text: Texts.local("G02.Levels") }

        ColumnLayout {
            id: levels

            Layout.fillWidth: true
            spacing: Theme.spaceS
        }
    }

    PrimaryButton {
        id: start

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceM
        field: content.form.startPlay
        iconName: "play-fill"
        text: Texts.local("G02.Start game")
    }
}
