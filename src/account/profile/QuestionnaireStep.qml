import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// A page of the newcomer questionnaire: its step, its question, its controls, and "Skip" and "Next".
Page {
    id: step

    default property alias controls: column.data
    property int number: 1
    property string question
    property string nextText: Texts.local("Next")

    title: Texts.local("About you")
    canGoBack: false
    actions: TextButton { objectName: "Skip"; text: Texts.local("Skip") }

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: next.height + 2 * Theme.spaceL
        spacing: Theme.spaceL

        Caption {
            Layout.fillWidth: true
            text: Texts.local("Step %1 of 4").arg(step.number)
            color: Theme.accentText
        }

        Title { Layout.fillWidth: true; text: step.question }

        ColumnLayout {
            id: column

            Layout.fillWidth: true
            spacing: Theme.spaceM
        }
    }

    PrimaryButton {
        id: next

        objectName: "NextStep"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pageMargin
        text: step.nextText
    }
}
