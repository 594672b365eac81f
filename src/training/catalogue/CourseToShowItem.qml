import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// A course card: the cover with its badges and favourite mark, then name, teacher and labels. Pressing it opens the
// course's details.
BaseButton {
    id: card

    objectName: "CourseToShow"
    implicitWidth: 480
    implicitHeight: cover.height + texts.implicitHeight + Theme.spaceS
    text: info._coursetName.text

    CourseToShowItemUI { id: info }
    PagedCourseToShowItem {}

    Item {
        anchors.fill: parent
        Picture {
            id: cover

            width: card.width
            height: Math.round(card.width * 9 / 16)
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            field: info._courseImage
            opacity: card.down ? 0.8 : 1

            Tag {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.spaceS
                field: info._pay
                text: Texts.local("Paid course")
                tint: Theme.member
                color: Theme.scrim
            }

            Tag {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spaceS
                field: info._customLabelObject
                text: info._customLabelText.text
                tint: Theme.text
                color: Theme.accent
            }

            BaseToggle {
                id: favourite

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spaceXS
                width: 96
                height: 96
                field: info._collect
                text: Texts.local("Favourite")

                contentItem: Rectangle {
                    radius: width / 2
                    color: Theme.scrim

                    Icon {
                        anchors.centerIn: parent
                        name: favourite.checked ? "heart-fill" : "heart"
                        color: favourite.checked ? Theme.accent : Theme.text
                        size: Theme.iconS
                    }
                }
            }
        }

        ColumnLayout {
            id: texts

            anchors.top: cover.bottom
            anchors.topMargin: Theme.spaceXS
            width: card.width
            spacing: 0

            Body {
                Layout.fillWidth: true
                field: info._coursetName
                font.bold: true
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Caption {
                Layout.fillWidth: true
                text: info._teacherNickName.text && info._courseLables.text
                      ? info._teacherNickName.text + "  ·  " + info._courseLables.text
                      : info._teacherNickName.text + info._courseLables.text
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
