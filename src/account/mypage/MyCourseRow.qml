import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A course of the my page's lists: the app's course card, or, without it, the cover beside name, teacher and labels.
// Pressing it opens its details.
BaseButton {
    id: row

    // The card is pressed in its place while it is there.
    objectName: course.CardShown.active ? "" : "CourseToShow"
    implicitHeight: (course.CardShown.active ? cardSlot.childrenRect.height : content.implicitHeight)
                    + 2 * Theme.spaceXS
    text: course.name.text

    F01_PagedCourseItem { id: course; coverImage: cover; cardSlot: cardSlot }

    background: Rectangle { color: row.down ? Theme.pressed : Theme.clear; radius: Theme.radiusM }

    Item {
        id: cardSlot

        x: Theme.pageMargin
        y: Theme.spaceXS
        width: Math.min(parent.width - 2 * Theme.pageMargin, 720)
        height: childrenRect.height
    }

    RowLayout {
        id: content

        visible: !course.CardShown.active
        x: Theme.pageMargin
        y: Theme.spaceXS
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spaceS

        Picture {
            id: cover

            Layout.alignment: Qt.AlignTop
            implicitWidth: 320
            implicitHeight: 180
            radius: Theme.radiusS
            color: Theme.surfaceRaised
            field: course.cover

            Tag {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.spaceXS
                field: course.paid
                text: Texts.local("Paid course")
                tint: Theme.member
                color: Theme.scrim
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spaceXS / 2

            Body { Layout.fillWidth: true; field: course.name; font.bold: true; maximumLineCount: 2; elide: Text.ElideRight }
            Caption { Layout.fillWidth: true; field: course.teacher; maximumLineCount: 1; elide: Text.ElideRight }
            Caption {
                Layout.fillWidth: true
                field: course.labels
                visible: text !== ""
                color: Theme.textMuted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
