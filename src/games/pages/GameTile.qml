import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A pose game's tile on the games page: its cover fills it, with the name and length over a shade at the bottom.
BaseButton {
    id: tile

    property url cover
    property string name
    property string duration

    Layout.fillWidth: true
    implicitHeight: Math.round(width / 2)
    text: name

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Theme.surface
        clip: true

        Image {
            anchors.fill: parent
            source: tile.cover
            sourceSize.width: 1080
            fillMode: Image.PreserveAspectCrop
            opacity: tile.down ? 0.8 : 1
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.42
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.clear }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceM
            spacing: Theme.spaceS

            Title {
                Layout.fillWidth: true
                text: tile.name
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Rectangle {
                implicitWidth: length.implicitWidth + 2 * Theme.spaceS
                implicitHeight: length.implicitHeight + Theme.spaceXS
                radius: height / 2
                color: Theme.scrim

                RowLayout {
                    id: length

                    anchors.centerIn: parent
                    spacing: Theme.spaceXS

                    Icon { name: "stopwatch"; color: Theme.text; size: Theme.iconS }
                    Body { text: tile.duration }
                }
            }

            Rectangle {
                implicitWidth: Theme.compactHeight
                implicitHeight: Theme.compactHeight
                radius: width / 2
                color: tile.down ? Theme.accentPressed : Theme.accent

                Icon { anchors.centerIn: parent; name: "play-fill"; color: Theme.text; size: Theme.iconM }
            }
        }
    }
}
