pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Motion
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// Motion-sensing training: the coach's video and the user's camera picture, in a corner or side by side, with the
// user's skeleton, the pose that the running segment ends on, the figures, the score and its pop-ups. The page that
// uses it gives the form: a course's training (MotionTrainingPage.qml) or an exam (ExamTrainingPage.qml).
// With the camera picture in a corner, what is read from the mat lies in a band on either side of the coach: the
// figures and the coming pose on the left, the score and the picture on the right. Side by side, each half has its
// own: the name, the figures and the video bar over the coach's half, the tools, the score and the coming pose over
// the user's.
Page {
    id: page

    required property D03_Form form
    readonly property bool split: !layout.isDefaultSize

    showHeader: false
    canGoBack: false
    color: Theme.overlay

    Binding { target: page.form; property: "hearCalculation"; value: heart }
    Binding { target: page.form; property: "fitnessVideo"; value: videoBar.video }
    Binding { target: page.form; property: "cameraDrawBones"; value: userSkeleton.bones }
    Binding { target: page.form; property: "tipsDrawBones"; value: tips.bones }
    Binding { target: page.form; property: "pauseTipsDrawBones"; value: pauseSkeleton.bones }
    Binding { target: page.form; property: "feedBackComp"; value: feedback }
    Binding { target: page.form; property: "replayComp"; value: replay }
    Binding { target: page.form; property: "matchPoseRight"; value: holdNext }
    Binding { target: page.form; property: "matchPoseLeft"; value: holdPrevious }
    Binding { target: page.form; property: "matchPoseQuit"; value: holdQuit }
    Binding { target: page.form; property: "matchPoseContinue"; value: holdContinue }
    Binding { target: page.form; property: "scoreAnimation"; value: scorePopup }
    Binding { target: page.form; property: "switchScreenSize"; value: layout }

    HearCalculation { id: heart }
    FeedBack { id: feedback }
    Replay {
        id: replay

        replayRecord: ReplayRecordVideo {}
    }
    SwitchScreenSize { id: layout }

    MatchPose { id: holdContinue; orgSSIData: [":/qt/qml/Korvato/Training/poses/arms-up.json"] }
    MatchPose { id: holdQuit; orgSSIData: [":/qt/qml/Korvato/Training/poses/hands-on-hips.json"] }
    MatchPose { id: holdPrevious; orgSSIData: [":/qt/qml/Korvato/Training/poses/left-arm-out.json"] }
    MatchPose { id: holdNext; orgSSIData: [":/qt/qml/Korvato/Training/poses/right-arm-out.json"] }
    MatchPoseProgressImage { id: fillContinue; matchPose: holdContinue }
    MatchPoseProgressImage { id: fillQuit; matchPose: holdQuit }
    MatchPoseProgressImage { id: fillPrevious; matchPose: holdPrevious }
    MatchPoseProgressImage { id: fillNext; matchPose: holdNext }

    // A touch anywhere shows the video bar, and a second one hides it.
    MouseArea {
        anchors.fill: parent
        onPressed: videoBar.video.OnPointerDown()
        onClicked: videoBar.video.OnPointerClick()
    }

    Item {
        id: videoArea

        x: 0
        y: 0
        width: layout.isDefaultSize ? page.width : page.width / 2
        height: page.height

        Behavior on width { enabled: layout.animated; NumberAnimation { duration: layout.tweenDuration * 1000 } }

        VideoSurface {
            objectName: "displayUI"
            anchors.fill: parent

            AutoAddMediaPlayerToUI {}
        }
    }

    // The user, as in a mirror: a corner of the video, or the right half.
    Rectangle {
        id: cameraArea

        readonly property real insetWidth: 540

        x: layout.isDefaultSize ? page.width - insetWidth - Theme.spaceL : page.width / 2
        y: layout.isDefaultSize ? page.height - height - videoBar.height - Theme.spaceS : 0
        width: layout.isDefaultSize ? insetWidth : page.width / 2
        height: layout.isDefaultSize ? insetWidth * 3 / 4 : page.height
        radius: layout.isDefaultSize ? Theme.radiusM : 0
        color: Theme.sunken
        clip: true

        RawImageWebtexture {
            objectName: "CameraImage"
            anchors.centerIn: parent
            height: Math.min(parent.height, parent.width * 3 / 4)
            width: height * 4 / 3

            SkeletonOverlay {
                id: userSkeleton

                anchors.fill: parent
                visible: page.form.CameraDrawBonesShown.active
            }
        }
    }

    // The pose that the running segment ends on: under the figures, or in a corner of the user's half.
    Rectangle {
        id: comingUp

        // The height that the card may take: under the figures down to the page's end, or in the split layout from
        // under the tools down to the score.
        readonly property real room: page.split
            ? scorePanel.y - Theme.spaceS - y
            : page.height - Theme.spaceS - figures.y - figures.height - Theme.spaceS

        x: page.split ? page.width / 2 + Theme.pageMargin : Theme.pageMargin
        y: page.split ? header.height + Theme.spaceS : figures.y + figures.height + Theme.spaceS
        width: Math.max(300, comingUpCaption.implicitWidth + 2 * Theme.spaceM)
        height: comingUpCaption.height + tips.height + Theme.spaceS + Theme.spaceM
        radius: Theme.radiusL
        color: Theme.scrim
        visible: page.form.TipsDrawBonesShown.active && page.form.Details.active

        Text {
            id: comingUpCaption

            anchors.top: parent.top
            anchors.topMargin: Theme.spaceXS
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.local("Coming up")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
        }
        TipsSkeletonOverlay {
            id: tips

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceM
            // The pose's own size, whatever the caption's, unless the page ends first.
            width: 300 - 2 * Theme.spaceM
            height: Math.min(400 - Theme.spaceM - Theme.spaceXL,
                             comingUp.room - comingUpCaption.height - Theme.spaceS - Theme.spaceM)
            tint: Theme.info
        }
    }

    TrainingHeader {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        form: page.form
        showSettings: true
        splitAt: page.split ? page.width / 2 : 0

    }

    TrainingFigures {
        id: figures

        x: Theme.pageMargin
        // Under the coach's picture in the split layout, where the video bar covers it only while it shows.
        y: page.split ? page.height - height - Theme.spaceS : header.height
        vertical: !page.split
        columns: page.split ? 2 : vertical ? 1 : 3
        form: page.form
        visible: page.form.Details.active
    }

    // The last segment's score, shown while a replay segment runs: above the user's picture, clear of it, or under
    // it in the split layout. Where the room is short, the figure gets smaller rather than covering the picture.
    Rectangle {
        id: scorePanel

        readonly property real pictureBottom: (page.height + Math.min(page.height, cameraArea.width * 3 / 4)) / 2
        readonly property real room: Math.max(Theme.fontMat * 1.2, page.split
            ? page.height - pictureBottom - 2 * Theme.spaceS
            : cameraArea.y - Theme.spaceS - header.height)

        anchors.right: parent.right
        anchors.rightMargin: Theme.pageMargin
        y: page.split ? page.height - height - Theme.spaceS : header.height
        width: Math.max(300, scoreColumn.implicitWidth + 2 * Theme.spaceM)
        height: Math.min(scoreColumn.implicitHeight, room) + 2 * Theme.spaceXS
        radius: Theme.radiusM
        color: Theme.scrim
        visible: page.form.ScorePanel.active && page.form.Details.active

        RowLayout {
            id: scoreColumn

            anchors.centerIn: parent
            spacing: Theme.spaceS

            Text {
                Layout.alignment: Qt.AlignVCenter
                text: Texts.local("Score")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }
            Text {
                objectName: "ScoreText"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredHeight: scorePanel.height - 2 * Theme.spaceXS
                text: page.form.ScoreText.text || "–"
                color: Theme.text
                font.pixelSize: Theme.fontMatFigure
                font.bold: true
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: Theme.fontMat
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The level of each finished segment rises and fades above the middle.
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

    TrainingVideoBar {
        id: videoBar

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: page.split ? page.width / 2 : page.width
        form: page.form

        // The layout at a touch: the camera picture in a corner, or beside the video.
        ToolCaption {
            caption: Texts.local("Screen size")

            Pressable {
                id: layoutSwitch

                objectName: "SwitchToggle"
                width: Theme.controlHeight * 0.75
                height: width
                checkable: true
                checked: layout.isDefaultSize
                text: Texts.local("Screen size")
                Accessible.role: Accessible.CheckBox
                onToggled: layout.OnToggleValueChange(checked)

                ToggleSwitchImage {
                    id: layoutPicture

                    isOn: layoutSwitch.checked
                    // What a press turns to: side by side, or back to the corner.
                    showImage: "layout-split"
                    hideImage: "pip"
                }

                background: Rectangle {
                    radius: height / 2
                    color: layoutSwitch.down ? Qt.tint(Theme.scrim, Theme.pressed) : Theme.scrim
                }
                contentItem: Icon {
                    name: layoutPicture.source
                    color: Theme.text
                    size: 0.46 * layoutSwitch.width
                }
            }
        }
    }

    TrainingPausePanel {
        anchors.fill: parent
        form: page.form
        holds: [fillContinue, fillQuit, fillPrevious, fillNext]

        // The user's skeleton, so that a held pose can be checked.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusL
            color: Theme.surface

            TipsSkeletonOverlay {
                id: pauseSkeleton

                anchors.fill: parent
                anchors.margins: Theme.spaceM
                visible: page.form.PauseTipsDrawBonesShown.active
            }
        }
    }

    // No camera at all: the video goes on unscored, and the page says why; back and quit leave at once.
    NoCameraPanel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXL, 1400)
        height: 0.6 * parent.height
        radius: Theme.radiusL
        visible: page.form.NoCamera.active
        message: Texts.local("Motion sensing scores your moves with the camera. Without one this video is not scored: connect a camera, or quit.")
        leaveName: "QuitCourse"
        leaveText: Texts.local("Quit")
    }
}
