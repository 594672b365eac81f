import QtQuick
import Korvato.Motion
import Korvato.Training
import Korvato.Ui

// AR training: the user's camera picture over the whole page, and the coach of the AR video standing in it where the
// placement page put it, at the size chosen there. The figures, the video bar and the pause panel are cinema mode's.
Page {
    id: page

    showHeader: false
    canGoBack: false
    color: Theme.cameraGround

    D09_2_Form {
        id: form

        hearCalculation: heart
        fitnessVideo: videoBar.video
    }

    HearCalculation { id: heart }

    RawImageWebtexture {
        objectName: "CameraRawImage"
        anchors.fill: parent
        mirrored: true
    }

    MouseArea {
        anchors.fill: parent
        onPressed: videoBar.video.OnPointerDown()
        onClicked: videoBar.video.OnPointerClick()
    }

    // The coach's feet on the point chosen; without a placement, in the middle of the floor.
    Item {
        id: videoImageParent

        objectName: "VideoImageParent"
        readonly property point foot: form.placed ? parent.mapFromItem(null, form.videoPosition.x, form.videoPosition.y)
                                                  : Qt.point(page.width / 2, page.height * 0.9)

        x: foot.x - width / 2
        y: foot.y - height
        // The AR version's coach half is 640 by 720.
        height: page.height * 0.6
        width: height * 8 / 9
        scale: form.videoScale
        transformOrigin: Item.Bottom

        ARVideoImage {
            objectName: "VideoImage"
            anchors.fill: parent

            AutoAddMediaPlayerToUI {}
        }
    }

    TrainingHeader {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        form: form
    }

    TrainingFigures {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: Theme.pageMargin
        anchors.topMargin: header.height
        form: form
        visible: form.Details.active
    }

    TrainingVideoBar {
        id: videoBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        form: form
    }

    TrainingPausePanel {
        anchors.fill: parent
        form: form
    }
}
