import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// One area of the home page: its name over a row of course cards that scrolls sideways, and a way to all of them.
ColumnLayout {
    id: block

    objectName: "HomeArea"
    width: parent ? parent.width : 0
    spacing: Theme.spaceS

    HomePageCourseModulesData {
        id: area

        content: cards
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        Heading {
            objectName: "AreaTitle"
            Layout.alignment: Qt.AlignBaseline
            text: area.titleCN.text
            maximumLineCount: 1
        }

        Caption {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
            text: area.titleEN.text
            color: Theme.textMuted
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
            maximumLineCount: 1
        }

        Item {
            objectName: "UIButton"
            // The word, not its padding, lines up with the cards' edge.
            Layout.rightMargin: -Theme.spaceS
            visible: area.UIButton.active
            implicitWidth: more.implicitWidth
            implicitHeight: more.implicitHeight

            TextButton {
                id: more

                objectName: "GoToArea"
                text: Texts.local("See all")
            }
        }
    }

    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: cards.height
        visible: area.cards.status === LoadState.Success
        contentWidth: cards.width
        contentHeight: cards.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollRectEx {
            horizontal: true
            vertical: false
        }

        SizedRow {
            id: cards

            objectName: "Content"
            spacing: Theme.spaceS
            itemWidth: Math.min(600, block.width * 0.62)
        }
    }

    // Compact, since every area may say it at once.
    Rectangle {
        objectName: "AreaStatus"
        Layout.fillWidth: true
        implicitHeight: Theme.controlHeight
        visible: area.cards.status !== LoadState.Success && area.cards.status !== LoadState.None
        radius: Theme.radiusM
        color: Theme.surface

        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceS

            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                visible: area.cards.status === LoadState.Loading
                size: Theme.iconS
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: area.cards.status === LoadState.Fail
                name: "wifi-off"
                color: Theme.accentText
                size: Theme.iconS
            }

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: area.cards.status === LoadState.Fail ? Texts.local("This could not be loaded")
                    : area.cards.status === LoadState.Loading ? Texts.local("Loading...")
                    : Texts.local("No courses here yet")
            }
        }
    }
}
