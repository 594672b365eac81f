import QtQuick
import Korvato.Devscenes
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// One stored pose of the matcher: its skeleton, faint, with the pose compared over it coloured by its bones' scores,
// its name, and whether it matches now.
Rectangle {
    id: row

    required property string poseName
    required property string poseJson

    objectName: "PoseMatch_" + poseName
    width: (parent.width - Theme.spaceS) / 2
    height: column.implicitHeight + 2 * Theme.spaceS
    radius: Theme.radiusM
    color: Theme.surface
    border.color: match.matched ? Theme.success : Theme.line
    border.width: match.matched ? Theme.stroke : Theme.hairline

    StaticPoseMatch {
        id: match

        name: row.poseName
        dstPoseJson: row.poseJson
        fullBody: true
        srcDrow: compared
        dstDrow: stored
    }

    Column {
        id: column

        x: Theme.spaceS
        y: Theme.spaceS
        width: row.width - 2 * Theme.spaceS
        spacing: Theme.spaceXS

        Item {
            width: parent.width
            height: width * 3 / 4

            DrawBones {
                id: stored

                anchors.fill: parent
                lineWidth: Theme.spaceXS / 2
                opacity: 0.45
            }
            DrawBones {
                id: compared

                anchors.fill: parent
                lineWidth: Theme.spaceXS / 2
            }
        }
        Caption {
            width: parent.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            text: row.poseName
        }
        Body {
            objectName: "PoseMatchState_" + row.poseName
            width: parent.width
            color: match.matched ? Theme.success : Theme.textSecondary
            text: !match.hasPose ? (match.storedNobody ? Texts.local("Nobody in this capture")
                                                       : Texts.local("Not a pose"))
                                 : !match.compared ? Texts.local("Nobody to compare")
                                                   : match.matched ? Texts.local("Matches") : Texts.local("No match")
        }
    }
}
