import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// One photo of the feedback: the picked picture with its remove button, or the button that adds one.
Item {
    id: slot

    required property AddIssuePhotoButton photo

    implicitWidth: 220
    implicitHeight: 220

    Picture {
        anchors.fill: parent
        field: slot.photo?.img ?? null
        radius: Theme.radiusM
        color: Theme.surfaceRaised
    }

    BaseButton {
        id: pick

        anchors.fill: parent
        field: slot.photo?.imageButton ?? null
        visible: slot.photo?.imageButton.interactable ?? false
        text: Texts.local("Add a photo")

        background: Rectangle {
            radius: Theme.radiusM
            color: pick.down ? Theme.pressed : Theme.sunken
            border.color: Theme.surfaceRaised
            border.width: Theme.hairline
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: "plus-lg"
                color: Theme.textSecondary
                size: Theme.iconL
            }
        }
    }

    IconButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spaceXS
        field: slot.photo?.closeButton ?? null
        // On a dark disc, so that it shows over any picture.
        size: 64
        color: Theme.scrim
        iconName: "x-lg"
        text: Texts.local("Remove the photo")
    }
}
