import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// How a leaderboard entry looks: the place or its medal, the avatar, the name with the time of the run or a note,
// and the minutes or score with their unit.
RowLayout {
    id: row

    required property RankingParentData entry
    property string unit
    /// The user's own entry: its note below the name instead of a time.
    property bool own: false

    spacing: Theme.spaceM

    Item {
        Layout.preferredWidth: Theme.iconL
        Layout.preferredHeight: Theme.iconL

        Icon {
            objectName: "Medal"
            anchors.centerIn: parent
            visible: row.entry.rankingBG.active
            name: "award-fill"
            size: Theme.iconL
            color: row.entry.topOne.active ? Theme.warning : row.entry.topTow.active ? Theme.textSecondary : Theme.member
        }
        Body {
            objectName: "_ranking"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            field: row.entry._ranking
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            maximumLineCount: 2
            wrapMode: Text.Wrap
        }
    }

    Item {
        implicitWidth: Theme.compactHeight
        implicitHeight: Theme.compactHeight

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surface
            visible: row.entry.mIcon.active

            Icon { anchors.centerIn: parent; name: "person-fill"; color: Theme.textMuted; size: parent.width * 0.6 }
        }
        Picture {
            anchors.fill: parent
            radius: width / 2
            field: row.entry.headPortrait
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceXS / 2

        Body {
            objectName: "usrName"
            Layout.fillWidth: true
            field: row.entry.usrName
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Caption {
            Layout.fillWidth: true
            visible: !row.own && text !== ""
            text: row.entry.DateTime.text
            color: Theme.textMuted
            maximumLineCount: 1
        }
        Caption {
            objectName: "outTop100"
            Layout.fillWidth: true
            visible: row.own && row.entry.outTop100.active && text !== ""
            text: row.entry.outTop100.text
            color: Theme.accentText
            wrapMode: Text.Wrap
        }
        Caption {
            objectName: "bestScoreText"
            Layout.fillWidth: true
            visible: row.own && text !== ""
            text: row.entry.bestScoreText.text
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        spacing: 0

        Heading {
            objectName: "timeOrScore"
            Layout.alignment: Qt.AlignRight
            field: row.entry.timeOrScore
            maximumLineCount: 1
        }
        Caption {
            Layout.alignment: Qt.AlignRight
            // No unit after "No time" or "No score".
            visible: row.unit !== "" && /^[0-9,]+$/.test(row.entry.timeOrScore.text)
            text: row.unit
            color: Theme.textMuted
        }
    }
}
