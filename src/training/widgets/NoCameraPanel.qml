import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// Over a page that needs the camera, when the device has none: what happened, read from the mat, and the way out.
Rectangle {
    id: panel

    property string message
    /// The button that leaves: its name, which the page's form hears, and its caption.
    property string leaveName: "Back"
    property string leaveText: Texts.local("Back")

    objectName: "NoCameraPanel"
    color: Theme.overlay

    // Swallows the touches meant for the page below.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXL, 1400)
        spacing: Theme.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "camera-video-off"
            color: Theme.accentText
            size: Theme.iconL
        }
        Text {
            Layout.fillWidth: true
            text: Texts.local("No camera found")
            color: Theme.text
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: panel.message
            color: Theme.textSecondary
            font.pixelSize: Theme.fontMat
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 4 * Theme.iconL
            objectName: panel.leaveName
            text: panel.leaveText
            iconName: "box-arrow-left"
        }
    }
}
