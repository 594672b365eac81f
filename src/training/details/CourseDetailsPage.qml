pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// A course: its preview, what it is, who teaches it, its sections, who trains it and courses like it, over the start
// button that leads to training or to a way of getting the course.
Page {
    id: page

    title: Texts.local("Course details")
    actions: [
        IconButton { objectName: "ScreencastHelp"; iconName: "cast"; text: Texts.local("ScreencastHelp") },
        IconButton { objectName: "share"; iconName: "share"; text: Texts.local("Share") }
    ]

    CourseDetailsC04 {
        id: form

        scrollRect: body
        courseDetailsLabel: description
        userIcons: avatars
        secitionGroup: sections
        courseRecommendParent: recommended
        uiButtonStyle: startStyle
    }

    // The preview: the selected section in the scene's player, with its controls over it.
    Rectangle {
        id: preview

        width: parent.width
        height: Math.round(width * 9 / 16)
        color: Theme.sunken

        Picture {
            anchors.fill: parent
            field: form.CoverImage
        }

        Icon {
            anchors.centerIn: parent
            name: "film"
            color: Theme.muted
            size: Theme.iconL
            visible: !surface.shown
        }

        VideoSurface {
            id: surface

            objectName: "displayUI"
            anchors.fill: parent

            AutoAddMediaPlayerToUI {}
        }

        // A click beside the controls shows or hides them.
        MouseArea {
            anchors.fill: parent
            onClicked: controls.click()
        }

        // Nothing to play until the details are in.
        Item {
            anchors.fill: parent
            visible: form.DetailsState.status === LoadState.Success

            Item {
                id: controlPanel

                anchors.fill: parent

                VideoControlPanel { id: controls }

                Rectangle {
                    anchors.fill: parent
                    color: Theme.scrim
                    opacity: 0.35
                }

                // Its message resumes, its field plays the section from its start.
                IconButton {
                    anchors.centerIn: parent
                    objectName: "PlayVideo"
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
        }
    }

    ScrollColumn {
        id: body

        anchors.top: preview.bottom
        anchors.bottom: footer.top
        width: parent.width
        spacing: Theme.spaceL

        StatusView {
            Layout.fillWidth: true
            field: form.DetailsState
            failedText: Texts.local("The course could not be loaded")
            retryField: form.RetryDetails
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.DetailsState.status === LoadState.Success

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Title {
                    Layout.fillWidth: true
                    field: form.CourseName
                    maximumLineCount: 2
                }

                Tag {
                    field: form.PayCourse
                    tint: Theme.member
                    text: Texts.local("Paid course")
                }
            }

            // Calories, difficulty and length side by side.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXS
                spacing: Theme.spaceS

                Repeater {
                    model: [
                        { value: form.Calories, unit: Texts.local("kcal"), icon: "fire" },
                        { value: form.Difficulty, unit: Texts.local("Difficulty"), icon: "speedometer2" },
                        { value: form.CourseDuration, unit: Texts.local("min"), icon: "clock" }
                    ]

                    delegate: Rectangle {
                        id: stat

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: statColumn.implicitHeight + 2 * Theme.spaceS
                        radius: Theme.radiusM
                        color: Theme.surface

                        ColumnLayout {
                            id: statColumn

                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.spaceS
                            spacing: 0

                            Icon {
                                Layout.alignment: Qt.AlignHCenter
                                name: stat.modelData.icon
                                color: Theme.accentText
                                size: Theme.iconS
                            }
                            Heading {
                                Layout.fillWidth: true
                                field: stat.modelData.value
                                horizontalAlignment: Text.AlignHCenter
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Theme.fontCaption
                            }
                            Caption {
                                Layout.fillWidth: true
                                text: stat.modelData.unit
                                horizontalAlignment: Text.AlignHCenter
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }

            // The description, fitted to three lines; a tap shows the whole introduction.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXS
                // As high as the lines that the fitted text takes.
                implicitHeight: Math.min(description.height, description.contentHeight)

                Body {
                    id: description

                    width: parent.width
                    height: 3 * font.pixelSize * 1.3
                    field: form.CourseDetails
                    color: Theme.textSecondary
                    lineHeight: 1.3
                    maximumLineCount: 3
                    elide: Text.ElideNone
                }

                BaseButton {
                    id: more

                    anchors.fill: parent
                    objectName: "H5"
                    text: Texts.local("Course Introduction")

                    background: Rectangle {
                        radius: Theme.radiusS
                        color: more.down ? Theme.pressed : Theme.clear
                    }
                }
            }
        }

        Card {
            visible: form.TeacherName.text !== ""

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                Picture {
                    implicitWidth: 168
                    implicitHeight: 168
                    radius: width / 2
                    color: Theme.surfaceRaised
                    field: form.TeacherIcon
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceXS

                    Caption { text: Texts.local("Coach") }
                    Heading { Layout.fillWidth: true; field: form.TeacherName; maximumLineCount: 1 }
                    Caption { Layout.fillWidth: true; field: form.TeacherInfo; maximumLineCount: 3 }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.DetailsState.status === LoadState.Success

            Heading { text: Texts.local("Sections") }

            ColumnLayout {
                objectName: "Sections"
                Layout.fillWidth: true
                spacing: Theme.spaceS

                CourseSecitionGroup { id: sections }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.Learners.active

            Heading { text: Texts.local("Training with you") }

            ListView {
                id: avatarList

                objectName: "UserIcons"
                Layout.fillWidth: true
                implicitHeight: 144
                orientation: ListView.Horizontal
                spacing: Theme.spaceS
                interactive: false
                clip: true
                Accessible.role: Accessible.List
                Accessible.name: Texts.local("Training with you")

                IconPagedList {
                    id: iconList

                    rowTemplate: Component { LearnerAvatar {} }
                }
                UserIcons { id: avatars; pagedList: iconList }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.Recommended.active

            Heading { text: Texts.local("You may also like") }

            // Two cards side by side.
            Grid {
                id: recommended

                objectName: "Recommended"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Math.max(0, width - 2 * 480)
                rowSpacing: Theme.spaceM
            }
        }
    }

    // The start button, with the heart-rate belt beside it.
    Rectangle {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.controlHeight + 2 * Theme.spaceM
        color: Theme.background

        Divider { width: parent.width }

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.pageMargin, 1320)
            spacing: Theme.spaceS

            IconButton {
                objectName: "BluetoothPop"
                size: Theme.controlHeight
                color: Theme.surface
                iconName: "heart-pulse"
                text: Texts.local("Heart-rate belt")
            }

            PrimaryButton {
                id: start

                objectName: "StartCourse"
                Layout.fillWidth: true
                // Inert without the course; a failure leaves it so. It waits for the course's rights too, and after a
                // failure to get them, a press asks again.
                enabled: form.DetailsState.status === LoadState.Success && form.RightsState.status !== LoadState.Loading
                text: startStyle.ButtonText.text !== "" ? startStyle.ButtonText.text : Texts.local("Start training")
                busy: startStyle.ButtonBg === "" && form.DetailsState.status === LoadState.Loading
                      || form.DetailsState.status === LoadState.Success && form.RightsState.status === LoadState.Loading
                color: startStyle.ButtonBg === "type3" || startStyle.ButtonBg === "type4" ? Theme.member
                     : startStyle.ButtonBg === "type2" ? Theme.info : Theme.accent
                pressedColor: Qt.darker(color, 1.2)

                UIButtonStyle { id: startStyle }

                contentItem: Text {
                    text: start.text
                    textFormat: Text.RichText
                    color: startStyle.textColor
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontCaption
                    elide: Text.ElideRight
                }
            }
        }
    }
}
