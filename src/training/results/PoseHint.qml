import QtQuick
import QtQuick.Layouts
import Korvato.Motion
import Korvato.Ui

// A pose to hold for a hands-free action: its picture with the ring that fills while it is held, and beside it what
// the pose does.
RowLayout {
    id: hint

    property alias hold: hold
    property alias progress: ring.progress
    property alias picture: picture.source
    property alias text: label.text

    spacing: Theme.spaceS

    MatchPose {
        id: hold

        matchBones: EBones.UpBody
    }

    Item {
        Layout.preferredWidth: 112
        Layout.preferredHeight: 112

        Picture {
            id: picture

            anchors.fill: parent
            radius: Theme.radiusS
            color: Theme.sunken
            crop: false
        }

        // Drawn at its own size, whose count-down is made for the whole screen, and shrunk to the picture's.
        PoseHoldRing {
            id: ring

            anchors.centerIn: parent
            scale: parent.width / width
        }
    }

    Body {
        id: label

        Layout.fillWidth: true
        font.pixelSize: Theme.fontMat
        lineHeight: 0.9
        maximumLineCount: 2
    }
}
