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
        // The own entry may say that it is not ranked, which takes more than a number.
        Layout.preferredWidth: row.own ? Math.max(Theme.iconL, Math.min(rankText.implicitWidth, row.width / 4))
                                       : Theme.iconL
        Layout.preferredHeight: Math.max(Theme.iconL, rankText.visible ? rankText.implicitHeight : 0)

        Icon {
            objectName: "Medal"
            anchors.centerIn: parent
            visible: row.entry.rankingBG.active
            name: "award-fill"
            size: Theme.iconL
            color: row.entry.topOne.active ? Theme.warning : row.entry.topTow.active ? Theme.textSecondary : Theme.member
        }
        Body {
            id: rankText

            objectName: row.own ? "myRanking" : "_ranking"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            field: row.entry._ranking
            font.bold: true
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
            objectName: row.own ? "myName" : "usrName"
            Layout.fillWidth: true
            field: row.entry.usrName
            wrapMode: row.own ? Text.Wrap : Text.NoWrap
            maximumLineCount: row.own ? 2 : 1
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
        id: value

        // "No time" and "No score" are words, smaller than a figure and without a unit.
        readonly property bool figure: /^[0-9,]+$/.test(row.entry.timeOrScore.text)

        Layout.maximumWidth: row.width / 4
        spacing: 0

        Heading {
            objectName: row.own ? "myTimeOrScore" : "timeOrScore"
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: value.Layout.maximumWidth
            field: row.entry.timeOrScore
            font.pixelSize: value.figure ? Theme.fontHeading : Theme.fontBody
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Caption {
            Layout.alignment: Qt.AlignRight
            visible: row.unit !== "" && value.figure
            text: row.unit
            color: Theme.textMuted
        }
    }
}
