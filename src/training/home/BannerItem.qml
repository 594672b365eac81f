import QtQuick
import Korvato.Training
import Korvato.Ui

// One banner: its picture, with its title over a shade at the foot. A tap jumps where the banner leads.
BaseButton {
    id: banner

    objectName: "Banner"
    field: info.button
    text: info.title.text
    padding: 0

    RotationDatas { id: info }

    contentItem: Item {
        Picture {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            field: info.image
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            gradient: Gradient {
                GradientStop { position: 0.45; color: Theme.clear }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }

        Title {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceM
            anchors.bottomMargin: Theme.spaceXL
            width: Math.min(parent.width * 0.66, 640)
            text: info.title.text
            maximumLineCount: 2
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.pressed
            visible: banner.down
        }
    }
}
