import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The top of a training page: the video's name and place in the course, and the tools beside it, each with its
// caption. Where the page splits into two pictures, the name stays over the left one and the tools over the right.
Item {
    id: header

    required property TrainingForm form
    property bool showSettings: false
    /// Where the page splits into two pictures; 0 when it does not.
    property real splitAt: 0
    /// Tools that the page adds before the others.
    default property alias tools: extra.data

    implicitHeight: Theme.headerHeight + Theme.spaceM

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
            id: titleSpace

            Layout.fillWidth: true
            Layout.fillHeight: true

            // Clear of the top edge, level with the tools.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, titles.implicitWidth + 2 * Theme.spaceM,
                                header.splitAt > 0 ? header.splitAt - titleSpace.x - Theme.pageMargin : Infinity)
                height: titles.implicitHeight + Theme.spaceS
                radius: Theme.radiusM
                color: Theme.scrim

                RowLayout {
                    id: titles

                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceM
                    anchors.rightMargin: Theme.spaceM
                    spacing: Theme.spaceM

                    Text {
                        objectName: header.form.CourseNameText.objectName
                        Layout.maximumWidth: titleSpace.width - 2 * Theme.spaceM - place.implicitWidth - titles.spacing
                        text: header.form.CourseNameText.text
                        visible: header.form.CourseNameText.active
                        color: Theme.text
                        font.pixelSize: Theme.fontMat
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Text {
                        id: place

                        objectName: header.form.CurrentCourseVideoText.objectName
                        text: header.form.CurrentCourseVideoText.text
                        visible: header.form.CurrentCourseVideoText.active && text !== ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontMat
                        font.bold: true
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
            Tool {
                name: "ResolveButton"
                visible: header.form.ResolveButton.active
                icon: "mortarboard"
                caption: Texts.local("Tool.Clips")
                help: Texts.local("Teaching clips")
            }
            Tool {
                name: "BluetoothPop"
                icon: "heart-pulse"
                caption: Texts.local("Tool.Belt")
                help: Texts.local("Heart rate belt")
            }
            Tool {
                name: "setting"
                visible: header.showSettings
                icon: "gear"
                caption: Texts.local("Settings")
            }
            Tool {
                name: "ScreencastHelp"
                icon: "cast"
                caption: Texts.local("Tool.Cast")
                help: Texts.local("ScreencastHelp")
            }
            Tool {
                name: "Feedback"
                icon: "chat-left-text"
                caption: Texts.local("Feedback")
            }
        }
    }

    /// A tool of the page: its round button, and under it what it does.
    component Tool: ToolCaption {
        id: tool

        property string name
        property alias icon: button.iconName
        /// What the button is called in full, for those who do not see it.
        property string help: caption

        IconButton {
            id: button

            objectName: tool.name
            size: Theme.controlHeight * 0.75
            text: tool.help
            color: Theme.scrim
        }
    }
}
