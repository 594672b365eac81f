import QtQuick
import Korvato.Ui

// One row of the phone area codes: the list fills "Button/Name" and "Button/Area".
Item {
    implicitHeight: 132

    BaseButton {
        id: button

        objectName: "Button"
        anchors.fill: parent
        text: name.text + " " + area.text

        background: Rectangle { color: button.down ? Theme.pressed : Theme.clear }

        Body {
            id: name

            objectName: "Name"
            x: Theme.spaceM
            width: parent.width - area.width - 3 * Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
        }

        Body {
            id: area

            objectName: "Area"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textSecondary
        }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
