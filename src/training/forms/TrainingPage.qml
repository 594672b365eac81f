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
Page {
    id: page

    required property D03_Form form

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

    // The pose that the running segment ends on.
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Theme.pageMargin
        anchors.top: figures.bottom
        anchors.topMargin: Theme.spaceM
        width: 300
        height: 400
        radius: Theme.radiusL
        color: Theme.scrim
        visible: page.form.TipsDrawBonesShown.active

        Caption {
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceS
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.local("Coming up")
            color: Theme.textSecondary
        }
        TipsSkeletonOverlay {
            id: tips

            anchors.fill: parent
            anchors.margins: Theme.spaceM
            anchors.topMargin: Theme.spaceXL
            tint: Theme.info
        }
    }

    TrainingHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        form: page.form
        showSettings: true

        // The layout at a touch: the camera picture in a corner, or beside the video.
        Pressable {
            id: layoutSwitch

            objectName: "SwitchToggle"
            width: 120
            height: 120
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

    TrainingFigures {
        id: figures

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: Theme.pageMargin
        anchors.topMargin: Theme.headerHeight
        form: page.form
    }

    // The last segment's score, shown while a replay segment runs.
    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: Theme.pageMargin
        anchors.topMargin: Theme.headerHeight
        width: 300
        height: scoreColumn.implicitHeight + 2 * Theme.spaceS
        radius: Theme.radiusM
        color: Theme.scrim
        visible: page.form.ScorePanel.active

        ColumnLayout {
            id: scoreColumn

            anchors.centerIn: parent
            spacing: 0

            Caption {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Score")
                color: Theme.textSecondary
            }
            Text {
                objectName: "ScoreText"
                Layout.alignment: Qt.AlignHCenter
                text: page.form.ScoreText.text || "–"
                color: Theme.text
                font.pixelSize: Theme.fontHeadline * 1.5
                font.bold: true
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
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        form: page.form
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

    component ScorePopup: Item {
        id: popup

        property alias item: behaviour
        property string text
        property color tint

        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height * 0.45 - behaviour.rise
        width: label.implicitWidth
        height: label.implicitHeight
        opacity: behaviour.alpha

        ScoreAnimationItem { id: behaviour }

        Text {
            id: label

            text: popup.text
            color: popup.tint
            font.pixelSize: Theme.fontGiant
            font.bold: true
            style: Text.Outline
            styleColor: Theme.overlay
        }
        Text {
            anchors.left: label.right
            anchors.leftMargin: Theme.spaceS
            anchors.bottom: label.bottom
            visible: behaviour.countShown
            text: behaviour.countText
            color: popup.tint
            font.pixelSize: Theme.fontHeadline
            font.bold: true
        }
    }
}
