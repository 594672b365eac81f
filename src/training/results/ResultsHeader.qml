import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// The top of a results page, read from the mat: back, the video's name, and its place in the course.
RowLayout {
    id: header

    required property var form

    spacing: Theme.spaceM

    IconButton {
        objectName: Buttons.backName
        iconName: "chevron-left"
        text: Texts.local("Back")
    }

    Text {
        objectName: header.form.CourseNameText.objectName
        Layout.fillWidth: true
        text: header.form.CourseNameText.text
        color: Theme.text
        font.pixelSize: Theme.fontMat
        font.bold: true
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        objectName: header.form.ProcessText.objectName
        visible: header.form.ProcessText.active && text !== ""
        text: header.form.ProcessText.text
        color: Theme.textSecondary
        font.pixelSize: Theme.fontMat
        font.bold: true
    }
}
