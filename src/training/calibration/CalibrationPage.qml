pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Motion
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// Before motion sensing: the user steps into the frame and holds the pose shown beside the picture until the ring
// closes. The camera picture fills the height; the tip, the choice of framing and the minute's ring lie around it.
Page {
    id: page

    title: Texts.local("Calibration")
    color: Theme.overlay

    D01_4_1_Form {
        id: form

        drawBones: skeleton.bones
        matchPose: hold
        poseProgress: holdRing.progress
        countDownUI: minute.bar
        permissionSpecification: permission
        ssiSuccessColor: Theme.success
        ssiFailColor: Theme.accent
    }

    PermissionSpecification { id: permission }

    MatchPoseWithStartTime {
        id: hold

        orgSSIData: [":/qt/qml/Korvato/Training/poses/goalpost.json"]
    }

    // The camera picture, as the user sees a mirror, with the skeleton inside it.
    // The picture takes what the pose's column on the left and the ring's on the right leave, in its own shape.
    Item {
        id: stage

        readonly property real room: parent.width - 520 - 320

        x: 520 + (room - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(room, parent.height * 4 / 3)
        height: width * 3 / 4

        RawImageWebtexture {
            objectName: "CameraImage"
            anchors.fill: parent
            visible: form.CameraImage.active

            SkeletonOverlay {
                id: skeleton

                anchors.fill: parent
                visible: form.Skeleton.active
            }
        }

        // The frame to step into: four corners, red until a hold runs, then green.
        Repeater {
            model: 4

            delegate: Item {
                id: corner

                required property int index
                readonly property bool atRight: index % 2 === 1
                readonly property bool atBottom: index >= 2

                x: atRight ? stage.width * 0.78 : stage.width * 0.22 - width
                y: atBottom ? stage.height * 0.95 - height : stage.height * 0.05
                width: Theme.spaceXL * 1.5
                height: width

                Rectangle {
                    x: corner.atRight ? corner.width - width : 0
                    y: corner.atBottom ? corner.height - height : 0
                    width: corner.width
                    height: Theme.spaceXS
                    radius: height / 2
                    color: form.BgBox.color
                }
                Rectangle {
                    x: corner.atRight ? corner.width - width : 0
                    y: corner.atBottom ? corner.height - height : 0
                    width: Theme.spaceXS
                    height: corner.height
                    radius: width / 2
                    color: form.BgBox.color
                }
            }
        }

        PoseHoldRing {
            id: holdRing

            objectName: "PoseProgress"
            anchors.centerIn: parent
        }
    }

    // The tip, large enough to read from where the user stands.
    Rectangle {
        anchors.horizontalCenter: stage.horizontalCenter
        anchors.top: stage.top
        anchors.topMargin: Theme.spaceM
        width: Math.min(tip.implicitWidth + 2 * Theme.spaceL, stage.width)
        height: tip.implicitHeight + 2 * Theme.spaceS
        radius: Theme.radiusM
        color: Theme.scrim
        visible: form.TipsText.active

        Text {
            id: tip

            anchors.centerIn: parent
            width: Math.min(implicitWidth, stage.width - 2 * Theme.spaceL)
            text: form.TipsText.text
            color: Theme.text
            font.pixelSize: Theme.fontMat
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    // Left: the pose to hold, and how much of the body must be in the frame.
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: stage.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceM
        spacing: Theme.spaceM
        visible: form.BUttons.active

        Text {
            Layout.fillWidth: true
            text: Texts.local("Hold this pose")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Image {
                objectName: "FullImage"
                anchors.fill: parent
                visible: form.FullImage.active && form.FullToggle.isOn
                source: "qrc:/qt/qml/Korvato/Training/poses/goalpost.png"
                fillMode: Image.PreserveAspectFit
            }
            // Upper body: the same pose from the waist up.
            Item {
                objectName: "UpImage"
                anchors.fill: parent
                visible: form.UpImage.active && form.UpToggle.isOn
                clip: true

                Image {
                    width: parent.width
                    height: parent.height * 1.9
                    source: "qrc:/qt/qml/Korvato/Training/poses/goalpost.png"
                    fillMode: Image.PreserveAspectFit
                    verticalAlignment: Image.AlignTop
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Chip {
                Layout.fillWidth: true
                field: form.FullToggle
                autoExclusive: true
                text: Texts.local("Whole body")
            }
            Chip {
                Layout.fillWidth: true
                field: form.UpToggle
                autoExclusive: true
                text: Texts.local("Upper body")
            }
        }
    }

    // Right: the minute's ring, and the ways on.
    ColumnLayout {
        anchors.left: stage.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceM
        spacing: Theme.spaceM

        Item { Layout.fillHeight: true }

        CountdownRing {
            id: minute

            objectName: "CountDownUI"
            Layout.alignment: Qt.AlignHCenter
            bar.calibrationForm: form
        }

        Item { Layout.fillHeight: true }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.BUttons.active

            SecondaryButton {
                Layout.fillWidth: true
                objectName: "BestPosition"
                visible: form.mBestPosition.active
                text: Texts.local("BestPosition")
            }
            SecondaryButton {
                Layout.fillWidth: true
                field: form.JumpButton
                text: Texts.local("Skip")
            }
        }
    }

    // No camera at all: no calibration can run. A camera that is connected starts it; back leaves at once.
    NoCameraPanel {
        anchors.fill: parent
        visible: form.NoCamera.active
        message: Texts.local("Connect a camera to train with motion sensing: the calibration starts as soon as one is there.")
    }
}
