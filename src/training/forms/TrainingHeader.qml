import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The top of a training page: the video's name and place in the course, and the tools beside it.
Rectangle {
    id: header

    required property TrainingForm form
    property bool showSettings: false
    /// Tools that the page adds before the others.
    default property alias tools: extra.data

    implicitHeight: Theme.headerHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.scrim }
        GradientStop { position: 1; color: Theme.clear }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.spaceM

        IconButton {
            objectName: "QuitCourse"
            iconName: "chevron-left"
            text: Texts.local("Quit")
        }

        // The video's name and its place in the course, on a ground of their own over a light video.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, titles.implicitWidth + 2 * Theme.spaceM)
                height: titles.implicitHeight + Theme.spaceS
                radius: Theme.radiusM
                color: Theme.scrim

                ColumnLayout {
                    id: titles

                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceM
                    anchors.rightMargin: Theme.spaceM
                    spacing: 0

                    Heading {
                        Layout.fillWidth: true
                        field: header.form.CourseNameText
                        maximumLineCount: 1
                    }
                    Caption {
                        Layout.fillWidth: true
                        field: header.form.CurrentCourseVideoText
                        color: Theme.textSecondary
                    }
                }
            }
        }

        RowLayout {
            spacing: Theme.spaceS
            visible: header.form.TopRightActive.active

            Row {
                id: extra

                spacing: Theme.spaceS
            }
            IconButton {
                objectName: "ResolveButton"
                visible: header.form.ResolveButton.active
                iconName: "mortarboard"
                text: Texts.local("Teaching clips")
                color: Theme.scrim
            }
            IconButton {
                objectName: "BluetoothPop"
                iconName: "heart-pulse"
                text: Texts.local("Heart rate belt")
                color: Theme.scrim
            }
            IconButton {
                objectName: "setting"
                visible: header.showSettings
                iconName: "gear"
                text: Texts.local("Settings")
                color: Theme.scrim
            }
            IconButton {
                objectName: "ScreencastHelp"
                iconName: "cast"
                text: Texts.local("ScreencastHelp")
                color: Theme.scrim
            }
            IconButton {
                objectName: "Feedback"
                iconName: "chat-left-text"
                text: Texts.local("Feedback")
                color: Theme.scrim
            }
        }
    }
}
