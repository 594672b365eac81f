import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The count-down to the next video, which any move of the user's cancels. Its place stays when it has gone.
RowLayout {
    id: next

    property alias bar: countdown.bar

    spacing: Theme.spaceM

    CountdownRing {
        id: countdown

        objectName: "AutoNextCountDown"
        Layout.preferredWidth: 160
        Layout.preferredHeight: 160
    }

    Body {
        Layout.fillWidth: true
        visible: countdown.visible
        text: Texts.local("The next video starts soon")
        font.pixelSize: Theme.fontHeading
        maximumLineCount: 2
    }
}
