import QtQuick
import Korvato.Training
import Korvato.Ui

// One learner's avatar, round. The list puts the picture into "mask/icon".
Item {
    implicitWidth: 144
    implicitHeight: 144

    LearnerIcon { id: learner }

    Item {
        objectName: "mask"
        anchors.fill: parent

        Picture {
            objectName: "icon"
            anchors.fill: parent
            radius: width / 2
            color: Theme.surfaceRaised
            field: learner.picture
        }
    }
}
