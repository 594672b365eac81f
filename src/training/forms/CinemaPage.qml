import QtQuick
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// Cinema mode: the course video over the whole screen, with the figures, the video bar and the pause panel. What is
// read from the mat keeps to a band along the left edge, under the header, clear of the coach in the middle.
Page {
    id: page

    showHeader: false
    canGoBack: false
    color: Theme.overlay

    D03_1_Form {
        id: form

        hearCalculation: heart
        fitnessVideo: videoBar.video
    }

    HearCalculation { id: heart }

    MouseArea {
        anchors.fill: parent
        onPressed: videoBar.video.OnPointerDown()
        onClicked: videoBar.video.OnPointerClick()
    }

    VideoSurface {
        objectName: "displayUI"
        anchors.fill: parent

        AutoAddMediaPlayerToUI {}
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
