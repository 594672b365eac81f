import QtQuick
import QtQuick.Layouts
import Korvato.Motion
import Korvato.Training
import Korvato.Ui

// A pose to hold for a hands-free action: its picture, what it does, and the ring that fills while it is held.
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
        Layout.preferredWidth: 132
        Layout.preferredHeight: 132

        Picture {
            id: picture

            anchors.fill: parent
            radius: Theme.radiusS
            color: Theme.sunken
            crop: false
        }

        PoseHoldRing {
            id: ring

            anchors.fill: parent
        }
    }

    Body {
        id: label

        Layout.fillWidth: true
        maximumLineCount: 2
    }
}
