pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Motion
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The beginner's guide: one step at a time over the whole window, with a title bar that offers to skip the guide or
// go on to the next step. The steps lay themselves out for the way the window is turned, since the backend chooses
// their order.
UIPopup {
    id: popup

    readonly property bool wide: width > height

    modal: true

    BeginnersGuide {
        id: guide

        pop: popup
        beginnersGuideUpTitle: upTitle
        playVideo: teaching
        playCourse: course
        calibration: calibrationStep
        rotorPhone: rotate
        lastPage: lastPageStep
    }

    PermissionSpecification { id: permission }

    Rectangle {
        anchors.fill: parent
        color: Theme.background

        InputShield {}
    }

    // A touch anywhere but on a control shows the title bar again.
    MouseArea {
        anchors.fill: parent
        onPressed: upTitle.OnPointerDown()
    }

    // A teaching video, fitted in whole.
    Item {
        objectName: "GuideVideo"
        anchors.fill: parent
        visible: false

        BeginnersGuideVideoCtrl {
            id: teaching

            surface: teachingSurface
        }

        VideoSurface {
            id: teachingSurface

            anchors.fill: parent
        }
        Spinner {
            anchors.centerIn: parent
            visible: teaching.Loading.active
        }
    }

    // The guided course: the coach's video and the user's picture, side by side or one above the other, with the
    // skeletons and the level of each finished segment.
    Item {
        id: courseStep

        objectName: "GuideCourse"
        anchors.fill: parent
        visible: false

        D03_Form_BeginnersGuide {
            id: course

            cameraDrawBones: userSkeleton.bones
            tipsDrawBones: tips.bones
            feedBackComp: feedback
            replayComp: replay
            scoreAnimation: scorePopup
        }
        FeedBack { id: feedback }
        Replay {
            id: replay

            replayRecord: ReplayRecordVideo {}
        }

        Grid {
            anchors.fill: parent
            columns: popup.wide ? 2 : 1

            Item {
                width: popup.wide ? courseStep.width / 2 : courseStep.width
                height: popup.wide ? courseStep.height : courseStep.height / 2

                VideoSurface {
                    objectName: "GuideCourseVideo"
                    anchors.fill: parent

                    AutoAddMediaPlayerToUI {}
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spaceL
                    width: courseName.implicitWidth + 2 * Theme.spaceL
                    height: courseName.implicitHeight + 2 * Theme.spaceS
                    radius: height / 2
                    color: Theme.scrim
                    visible: courseName.text !== ""

                    Body {
                        id: courseName

                        anchors.centerIn: parent
                        text: course.CourseName.text
                        font.pixelSize: Theme.fontHeading
                        color: Theme.text
                    }
                }
            }
            Rectangle {
                width: popup.wide ? courseStep.width / 2 : courseStep.width
                height: popup.wide ? courseStep.height : courseStep.height / 2
                color: Theme.sunken
                clip: true

                RawImageWebtexture {
                    objectName: "GuideCourseCamera"
                    anchors.centerIn: parent
                    height: Math.min(parent.height, parent.width * 3 / 4)
                    width: height * 4 / 3

                    SkeletonOverlay {
                        id: userSkeleton

                        anchors.fill: parent
                        visible: course.CameraDrawBonesShown.active && !course.NoCamera.active
                    }
                }
                CameraMissing {
                    visible: course.NoCamera.active
                    message: Texts.local("Without a camera this try is not scored: watch the coach, or go on to the next step.")
                }

                // The pose that the running segment ends on.
                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spaceM
                    width: parent.width * 0.28
                    height: width * 4 / 3
                    radius: Theme.radiusM
                    color: Theme.scrim
                    visible: course.TipsDrawBonesShown.active && !course.NoCamera.active

                    TipsSkeletonOverlay {
                        id: tips

                        anchors.fill: parent
                        anchors.margins: Theme.spaceS
                    }
                }
            }
        }

        ScoreAnimation {
            id: scorePopup

            miss: missItem.item
            good: goodItem.item
            great: greatItem.item
            excellent: excellentItem.item
        }
        ScorePopup { id: missItem; text: Texts.local("Miss"); tint: Theme.textMuted }
        ScorePopup { id: goodItem; text: Texts.local("Good"); tint: Theme.info }
        ScorePopup { id: greatItem; text: Texts.local("Great"); tint: Theme.success }
        ScorePopup { id: excellentItem; text: Texts.local("Excellent"); tint: Theme.warning }

        // Black until the video plays.
        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            visible: course.maskBlack.active

            Spinner { anchors.centerIn: parent }
        }
    }

    // The camera step: the user's picture with the skeleton, the calibration video beside it, and the hold's ring.
    Item {
        id: calibrationPage

        objectName: "GuideCalibration"
        anchors.fill: parent
        visible: false

        BeginnersGuideCalibration {
            id: calibrationStep

            surface: calibrationVideo
            drawBones: calibrationSkeleton.bones
            matchPose: hold
            poseProgress: holdRing.progress
            permissionSpecification: permission
        }
        MatchPoseWithStartTime {
            id: hold

            orgSSIData: [":/qt/qml/Korvato/Training/poses/goalpost.json"]
        }

        Grid {
            anchors.fill: parent
            columns: popup.wide ? 2 : 1

            Rectangle {
                width: popup.wide ? calibrationPage.width * 0.6 : calibrationPage.width
                height: popup.wide ? calibrationPage.height : calibrationPage.height * 0.5
                color: Theme.sunken
                clip: true

                RawImageWebtexture {
                    objectName: "GuideCalibrationCamera"
                    anchors.centerIn: parent
                    height: Math.min(parent.height, parent.width * 3 / 4)
                    width: height * 4 / 3

                    SkeletonOverlay {
                        id: calibrationSkeleton

                        anchors.fill: parent
                        visible: calibrationStep.Skeleton.active
                    }
                    PoseHoldRing {
                        id: holdRing

                        objectName: "GuidePoseProgress"
                        anchors.centerIn: parent
                    }
                }
                CameraMissing {
                    visible: calibrationStep.NoCamera.active
                    message: Texts.local("Without a camera there is nothing to calibrate: go on to the next step.")
                }
            }
            Item {
                width: popup.wide ? calibrationPage.width * 0.4 : calibrationPage.width
                height: popup.wide ? calibrationPage.height : calibrationPage.height * 0.5

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceL
                    // Clear of the title bar when it slides in.
                    anchors.topMargin: popup.wide ? Theme.headerHeight + Theme.spaceL : Theme.spaceL
                    spacing: Theme.spaceM

                    Text {
                        Layout.fillWidth: true
                        text: Texts.local("Hold this pose until the ring closes.")
                        color: Theme.text
                        font.pixelSize: Theme.fontMat
                        font.bold: true
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: Theme.spaceM

                        // The pose to hold, beside the calibration video.
                        Image {
                            Layout.fillHeight: true
                            Layout.preferredWidth: height / 2
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/qt/qml/Korvato/Training/poses/goalpost.png"
                        }
                        VideoSurface {
                            id: calibrationVideo

                            objectName: "GuideCalibrationVideo"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                    }
                }
                Spinner {
                    anchors.centerIn: parent
                    visible: calibrationStep.Loading.active
                }
            }
        }
    }

    // Turning the phone: the picture of a phone that turns, until the device lies on its side.
    Item {
        objectName: "GuideRotate"
        anchors.fill: parent
        visible: false

        RotateContainer { id: rotate }

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceXL, 1200)
            spacing: Theme.spaceL

            Icon {
                id: phone

                Layout.alignment: Qt.AlignHCenter
                name: "phone"
                size: Theme.iconL * 3
                color: Theme.accentText

                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    running: phone.visible

                    PauseAnimation { duration: 600 }
                    NumberAnimation { from: 0; to: -90; duration: 900; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: 900 }
                    NumberAnimation { from: -90; to: 0; duration: 300 }
                }
            }
            Headline {
                Layout.fillWidth: true
                text: Texts.local("Turn your phone on its side")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: Texts.local("Training and games use the whole width of the screen.")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }

    // The last page: courses and games to go on with.
    Item {
        objectName: "GuideLastPage"
        anchors.fill: parent
        visible: false

        BeginnersGuideOverPage { id: lastPageStep }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pageMargin
            spacing: Theme.spaceM

            Headline {
                Layout.fillWidth: true
                text: Texts.local("You are ready to go")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Body {
                Layout.fillWidth: true
                text: Texts.local("Start with one of these, or close the guide and look around.")
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            GridView {
                id: entries

                readonly property int columns: popup.wide ? 3 : 2

                objectName: "GuideEntries"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: width / columns
                // The picture takes what the name and the button leave of a card, as wide as the column allows.
                cellHeight: Math.min(height, cellWidth * 0.6)
                model: lastPageStep.objs

                delegate: Item {
                    id: entry

                    required property BeginnersGuideOverPageChild modelData

                    width: entries.cellWidth
                    height: entries.cellHeight

                    // The whole card starts the suggestion: its picture, its kind and name, a play mark.
                    BaseButton {
                        id: card

                        anchors.fill: parent
                        anchors.margins: Theme.spaceS
                        field: entry.modelData.playButton
                        text: entry.modelData.downTitle.text

                        contentItem: Item {}
                        background: Rectangle {
                            radius: Theme.radiusM
                            color: Theme.surface

                            Picture {
                                anchors.fill: parent
                                field: entry.modelData.img
                                radius: Theme.radiusM
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: parent.height * 0.5
                                radius: Theme.radiusM
                                gradient: Gradient {
                                    GradientStop { position: 0; color: Theme.clear }
                                    GradientStop { position: 1; color: Theme.scrimStrong }
                                }
                            }
                            RowLayout {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: Theme.spaceM
                                spacing: Theme.spaceS

                                Tag {
                                    field: entry.modelData.titleCourse
                                    text: Texts.local("Course")
                                }
                                Tag {
                                    field: entry.modelData.titleGame
                                    text: Texts.local("Game")
                                }
                                Heading {
                                    Layout.fillWidth: true
                                    text: entry.modelData.downTitle.text
                                    elide: Text.ElideRight
                                }
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: Theme.iconL * 1.5
                                height: width
                                radius: width / 2
                                color: card.down ? Theme.accentPressed : Theme.accent

                                Icon {
                                    anchors.centerIn: parent
                                    name: "play-fill"
                                    color: Theme.text
                                    size: parent.width * 0.5
                                }
                            }
                        }
                    }
                }
            }

            PrimaryButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 6 * Theme.iconL
                field: lastPageStep.closeButton
                text: Texts.local("Done")
            }
        }
    }

    // The list of steps could not be had: the guide says so, and its skip leaves it.
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXL, 1200)
        visible: guide.listFailed
        spacing: Theme.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "wifi-off"
            size: Theme.iconL
            color: Theme.accentText
        }
        Headline {
            Layout.fillWidth: true
            text: Texts.local("The guide could not be loaded")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Body {
            Layout.fillWidth: true
            text: Texts.local("Skip it for now: you can open it again from the home page.")
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // The title bar, which slides in from the top.
    Rectangle {
        id: bar

        z: 11
        width: parent.width
        height: Theme.headerHeight + Theme.spaceM
        y: -height + upTitle.shownShare * height
        color: Theme.scrimStrong

        BeginnersGuideUpTitle {
            id: upTitle

            beginnersGuide: guide
            permissionSpecification: permission
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.pageMargin
            anchors.rightMargin: Theme.pageMargin
            spacing: Theme.spaceM

            // Upright, the two buttons take the width.
            Title {
                Layout.fillWidth: true
                visible: popup.wide
                text: Texts.local("Beginner's guide")
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
                visible: !popup.wide
            }
            SecondaryButton {
                field: upTitle.jumpButton
                text: Texts.local("Skip guide")
            }
            PrimaryButton {
                field: upTitle.nextStep
                text: Texts.local("Next step")
                iconName: "chevron-right"
            }
        }
    }

    // In a step's camera half when the device has none: what happened, and that the guide goes on.
    component CameraMissing: Rectangle {
        id: missing

        property string message

        objectName: "GuideNoCamera"
        anchors.fill: parent
        color: Theme.sunken

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceL
            spacing: Theme.spaceS

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "camera-video-off"
                color: Theme.accentText
                size: Theme.iconL
            }
            Headline {
                Layout.fillWidth: true
                text: Texts.local("No camera found")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: missing.message
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
