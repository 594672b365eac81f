import QtQuick
import QtQuick.Layouts
import Korvato.Games
import Korvato.Ui

// One row of a game's leaderboard: place, round face icon, name and date, score.
Rectangle {
    id: row

    property int place: 1
    property alias view: view

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.iconL, who.implicitHeight) + Theme.spaceS
    radius: Theme.radiusM
    color: place === 1 ? Theme.surfaceRaised : Theme.clear

    RankPlayerViewUI {
        id: view
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: Theme.spaceM
        spacing: Theme.spaceM

        Title {
            Layout.preferredWidth: Theme.iconM
            text: row.place
            horizontalAlignment: Text.AlignHCenter
            color: row.place === 1 ? Theme.warning : Theme.textSecondary
            maximumLineCount: 1
        }

        Rectangle {
            Layout.preferredWidth: Theme.iconL
            Layout.preferredHeight: Theme.iconL
            radius: width / 2
            color: Theme.sunken
            border.color: row.place === 1 ? Theme.warning : Theme.line
            border.width: Theme.stroke

            Icon {
                anchors.centerIn: parent
                name: "person-fill"
                color: Theme.muted
                size: Theme.iconM
            }

            // Covers the stand-in icon once there is a face.
            Picture {
                objectName: "HeadPhotoImg"
                anchors.fill: parent
                anchors.margins: Theme.stroke
                radius: width / 2
                field: view.HeadPhotoImg
            }
        }

        ColumnLayout {
            id: who

            Layout.fillWidth: true
            spacing: 0

            // A long name takes a second line, and then a smaller size, before it is cut.
            Heading {
                Layout.fillWidth: true
                field: view.NameText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.9
            }

            Caption {
                Layout.fillWidth: true
                field: view.DateText
                color: Theme.textSecondary
                maximumLineCount: 1
            }
        }

        Headline {
            field: view.ScoreText
            color: row.place === 1 ? Theme.warning : Theme.text
            maximumLineCount: 1
        }
    }
}
