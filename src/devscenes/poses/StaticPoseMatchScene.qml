import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Matches the camera's pose against every stored pose: the captures, newest first, and those of the build.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "StaticPoseMatch"
        hint: Texts.local("Hold a pose: each stored pose says whether yours matches it now.")

        PoseFeed { id: feed }
        StaticPoseMatchControl {
            id: control

            source: feed
            rowParent: rows
        }

        Column {
            id: header

            width: parent.width
            spacing: Theme.spaceS

            Body {
                objectName: "NoCamera"
                width: parent.width
                visible: !feed.cameraPresent
                color: Theme.warning
                text: Texts.local("No camera is connected, so there is no pose to match. Connect one and matching starts on its own.")
            }
            Body {
                objectName: "LatestCaptureMatch"
                width: parent.width
                visible: control.latestCapture !== ""
                color: control.latestMatched ? Theme.success : Theme.text
                text: control.latestMatched ? Texts.local("Latest capture: matches")
                                            : Texts.local("Latest capture: no match")
            }
            Caption {
                objectName: "LatestCaptureName"
                width: parent.width
                visible: control.latestCapture !== ""
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: control.latestCapture
            }
            Body {
                objectName: "NoStoredPoses"
                width: parent.width
                visible: control.poseCount === 0
                color: Theme.textSecondary
                text: Texts.local("There are no stored poses. Capture one with SavePhotoSSI.")
            }
        }

        Flickable {
            anchors.top: header.bottom
            anchors.topMargin: Theme.spaceM
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: rows.implicitHeight
            clip: true

            Flow {
                id: rows

                width: parent.width
                spacing: Theme.spaceS
            }
        }
    }
}
