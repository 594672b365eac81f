import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// One section of a course: a tap selects it for the preview and the start button.
Pressable {
    id: row

    objectName: "CourseLink"
    Layout.fillWidth: true
    checkable: false
    checked: section.Toggle.isOn
    text: section.Name.text
    padding: Theme.spaceM
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked

    onClicked: section.Toggle.isOn = true

    CourseSectionItem { id: section }

    background: Rectangle {
        implicitHeight: 168
        radius: Theme.radiusM
        color: row.down ? Theme.surfaceRaised : Theme.surface
        border.color: row.checked ? Theme.accent : Theme.line
        border.width: row.checked ? Theme.stroke : Theme.hairline
    }

    contentItem: RowLayout {
        spacing: Theme.spaceS

        Rectangle {
            implicitWidth: Theme.compactHeight
            implicitHeight: Theme.compactHeight
            radius: width / 2
            color: row.checked ? Theme.accent : Theme.surfaceRaised

            Icon {
                anchors.centerIn: parent
                name: row.checked ? "play-fill" : "play"
                color: Theme.text
                size: Theme.iconS
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            Body {
                Layout.fillWidth: true
                field: section.Name
                font.bold: row.checked
                maximumLineCount: 1
            }

            RowLayout {
                spacing: Theme.spaceXS

                Caption { field: section.Duration }
                Tag { field: section.SmartTag; text: Texts.local("Motion sensing") }
                Tag { field: section.ARTag; tint: Theme.info; text: Texts.local("AR") }
            }
        }

        IconButton {
            field: section.RankBtn
            size: Theme.controlHeight
            iconName: "trophy"
            iconColor: Theme.warning
            text: Texts.local("Ranking")
        }

        IconButton {
            field: section.ExplainBtn
            size: Theme.controlHeight
            iconName: "mortarboard"
            iconColor: Theme.accentText
            text: Texts.local("Teaching")
        }
    }
}
