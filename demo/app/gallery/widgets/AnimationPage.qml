import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Keyframe animations"

    UIViewForm {}

    ScrollColumn {
        anchors.fill: parent

        Specimen {
            title: "Tracks side by side"

            Item {
                Layout.fillWidth: true
                implicitHeight: 260

                // Round and round, in the other direction each time, and fading in and out.
                Rectangle {
                    objectName: "LoopingBox"
                    width: 120
                    height: 120
                    radius: Theme.radiusM
                    color: Theme.accent

                    CommonAnimation {
                        isAutoPlay: true
                        isLoop: true
                        isPingPong: true
                        point: true
                        pointTime: 2
                        pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(400, 0, 0), Qt.vector3d(400, 140, 0),
                            Qt.vector3d(0, 140, 0)]
                        color: true
                        colorTime: 2
                        colorList: [Theme.accent, Theme.info, Theme.success]
                        angle: true
                        angleTime: 2
                        angleList: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, 0, 180)]
                    }
                }

                // Played by the buttons below: it grows, turns and fades, then stays.
                Rectangle {
                    id: played

                    objectName: "PlayedBox"
                    x: 600
                    y: 40
                    width: 160
                    height: 160
                    radius: Theme.radiusM
                    color: Theme.surfaceRaised

                    CommonAnimation {
                        id: once

                        scale: true
                        scaleTime: 0.8
                        scaleList: [Qt.vector3d(1, 1, 1), Qt.vector3d(1.4, 1.4, 1), Qt.vector3d(0.8, 0.8, 1)]
                        angle: true
                        angleTime: 0.8
                        angleList: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, 0, 360)]
                        alpha: true
                        alphaDelayTime: 0.4
                        alphaTime: 0.6
                        alphaList: [1, 0.35]
                    }

                    Body { anchors.centerIn: parent; text: once.currentFisishNum + " of " + once.animationNum }
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                SecondaryButton { objectName: "PlayOnce"; compact: true; text: "Play"; onClicked: once.Play() }
                SecondaryButton { objectName: "PauseOnce"; compact: true; text: "Pause"; onClicked: once.Pause() }
                SecondaryButton { objectName: "ContinueOnce"; compact: true; text: "Continue"; onClicked: once.Continue() }
                SecondaryButton { objectName: "StopOnce"; compact: true; text: "Stop"; onClicked: once.Stop() }
            }
        }

        Specimen {
            title: "Tracks in sequence"

            Item {
                Layout.fillWidth: true
                implicitHeight: 300

                // Four position tracks, one side of the square each, and a fill that follows.
                Rectangle {
                    objectName: "SequencedBall"
                    width: 80
                    height: 80
                    radius: 40
                    color: Theme.warning

                    CommonAnimationNew {
                        id: square

                        point: true
                        pointAnimationList: [
                            CommonAnimationPoint { playTime: 0.5; pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(300, 0, 0)] },
                            CommonAnimationPoint {
                                playTime: 0.5
                                delayTime: 0.2
                                pointList: [Qt.vector3d(300, 0, 0), Qt.vector3d(300, 200, 0)]
                            },
                            CommonAnimationPoint { playTime: 0.5; pointList: [Qt.vector3d(300, 200, 0), Qt.vector3d(0, 200, 0)] },
                            CommonAnimationPoint {
                                playTime: 0.5
                                delayTime: 0.2
                                pointList: [Qt.vector3d(0, 200, 0), Qt.vector3d(0, 0, 0)]
                            }
                        ]
                        color: true
                        colorAnimationList: [
                            CommonAnimationColor { playTime: 2.4; colorList: [Theme.warning, Theme.accent] }
                        ]
                    }
                }

                RoundRectangleImage {
                    objectName: "SequencedFill"
                    x: 560
                    y: 40
                    width: 220
                    height: 220
                    roundRectangleRadius: 40
                    segements: 10
                    color: Theme.info

                    CommonAnimationNew {
                        id: fill

                        fillAmount: true
                        isLoop: true
                        isPingPong: true
                        fillAmountAnimationList: [
                            CommonAnimationFillAmount { playTime: 1.2; fillAmountList: [0, 1] }
                        ]
                        isAutoPlay: true
                    }
                }
            }

            Caption { objectName: "SequencePlaying"; text: square.currentPlayingCount + " tracks playing" }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                SecondaryButton { objectName: "PlaySequence"; compact: true; text: "Play all"; onClicked: square.PlayAll() }
                SecondaryButton { objectName: "PauseSequence"; compact: true; text: "Pause"; onClicked: square.Pause() }
                SecondaryButton {
                    objectName: "ContinueSequence"
                    compact: true
                    text: "Continue"
                    onClicked: square.Continue()
                }
                SecondaryButton { objectName: "StopSequence"; compact: true; text: "Stop"; onClicked: square.Stop() }
            }
        }
    }
}
