import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// One teaching clip: cover, title and length, and play or pause while it is the chosen one.
Pressable {
    id: row

    objectName: "DecompositionTeaching"
    Layout.fillWidth: true
    checkable: false
    checked: clip.Toggle.isOn
    text: clip.CourseName.text
    padding: Theme.spaceS
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked

    onClicked: clip.Toggle.isOn = true

    CourseResolveItem { id: clip }

    background: Rectangle {
        radius: Theme.radiusM
        color: row.down ? Theme.surfaceRaised : Theme.surface
        border.color: row.checked ? Theme.accent : Theme.line
        border.width: row.checked ? Theme.stroke : Theme.hairline
    }

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Picture {
            implicitWidth: 288
            implicitHeight: 162
            radius: Theme.radiusS
            color: Theme.surfaceRaised
            field: clip.VideoCover
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            Body {
                Layout.fillWidth: true
                field: clip.CourseName
                font.bold: row.checked
                maximumLineCount: 2
            }
            Caption { field: clip.VideoDuration }
        }

        Item {
            implicitWidth: Theme.controlHeight
            implicitHeight: Theme.controlHeight
            visible: row.checked

            IconButton {
                anchors.fill: parent
                field: clip.PlayBtn
                color: Theme.accent
                iconName: "play-fill"
                text: Texts.local("Play")
            }
            IconButton {
                anchors.fill: parent
                field: clip.PauseBtn
                color: Theme.surfaceRaised
                iconName: "pause-fill"
                text: Texts.local("Pause")
            }
        }
    }
}
