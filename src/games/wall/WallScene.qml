pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Korvato.Games
import Korvato.Motion
import Korvato.Platform
import Korvato.Ui

// The rhythm wall game: a neon hall down which glass walls with body-shaped openings come towards the player in
// time with the music. The player's skeleton stands on the plane where the walls are judged; the score, the combo,
// the rating of each wall, the music's time left and the spectrum lie round the edges, large enough to read across
// the room.
Item {
    id: scene

    objectName: "WallComing"
    width: 1920
    height: 1080

    // Over the host page, whose main camera goes to -10, and under the score page, at -1.
    SceneCamera { depth: -5 }

    readonly property string assets: "Assets/Korvato/WallComing/SheetMusicData/"
    /// Where the floor of the hall lies below the world's origin, in world units.
    readonly property real floorLevel: 1.75

    Item {
        objectName: "Managers"

        GameEntry {
            id: flow

            jsonName: "Pulse"
            menuCtrl: menu.menu
        }
        JudgmentManager {}
        UiCtrl { uis: [hud] }
        MusicManager {
            passAudioClip: scene.assets + "Sounds/pass.wav"
            goodAudioClip: scene.assets + "Sounds/good.wav"
            missAudioClip: scene.assets + "Sounds/miss.wav"
        }
        SheetMusicManager { dropDownSpeed: 5 }
        Timing { id: wallClock }
        Timing {
            id: countDown

            timeUI: true
            slider: true
        }
        TimingManager {
            timing: wallClock
            timingShow: countDown
        }

        Item {
            objectName: "Score"

            ScoreManager {
                id: score

                textCombo: comboLabel.ctrl
                scoreBox: flash
                ratingShow: rating
            }
        }
    }

    // The hall: a deep sky, a glowing horizon and a floor whose lines run to the walls' vanishing point and move
    // with the music.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wallSky }
            GradientStop { position: 0.5; color: Theme.wallHorizon }
            GradientStop { position: 0.5; color: Theme.wallFloor }
            GradientStop { position: 1; color: Theme.wallFloor }
        }
    }
    Shape {
        id: floor

        anchors.fill: parent

        /// The stage point of a point of the floor, in world units across and in depth.
        function at(x: real, z: real): point {
            return walls.manager.project(x, -scene.floorLevel, z)
        }

        ShapePath {
            strokeColor: Theme.wallGrid
            strokeWidth: 3
            fillColor: "transparent"
            PathMultiline {
                paths: {
                    // The projection is that of the walls' plane: until it has its size, there is no floor to draw,
                    // and once it has, the lines follow it.
                    if (walls.width <= 0 || walls.height <= 0)
                        return []
                    const lines = []
                    for (let x = -12; x <= 12; x += 2)
                        lines.push([floor.at(x, -1.8), floor.at(x, 600)])
                    // The cross lines come towards the player as the walls do.
                    const gap = 6
                    const shift = walls.manager.travel % gap
                    for (let i = 0; i < 10; ++i) {
                        const z = i * gap - shift
                        if (z > -1.8)
                            lines.push([floor.at(-40, z), floor.at(40, z)])
                    }
                    return lines
                }
            }
        }
    }

    // The music's spectrum, rising from the horizon behind the walls.
    SpectrumBars {
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height / 2 - height
        width: 1500
        height: 300
    }

    // The app's beat clock, which stays for the run once made.
    Item {
        BpeerM { bpm: 120 }
    }

    // The walls, each drawn at the size of its depth about the vanishing point in the middle of the stage.
    Item {
        id: walls

        readonly property WallManager manager: manager

        objectName: "Walls"
        anchors.fill: parent

        WallManager {
            id: manager

            offset: Qt.vector3d(0, 0, 0)
            offsetMultipleZ: 0
        }
    }

    // The player, where the walls are judged: the world's origin in the middle of the stage, y upward.
    Item {
        objectName: "WebCamScreenShoot"
        x: scene.width / 2
        y: scene.height / 2
        transform: Scale { yScale: -1 }

        PointValueManager {
            // The standing performer's trunk comes to about one world unit.
            scale: Qt.vector3d(1408, 1056, 1)
            pointSize: [1.6, 0.8, 1, 1, 1.6, 1, 1, 1.6, 1, 1, 1.6, 1, 1, 1.6, 0.8]
            playerPoint: Component {
                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.wallJoint
                    border.color: Theme.wallSky
                    border.width: 6
                }
            }
            // The bones are drawn as one shape below.
            lineRender: Component { Item {} }
        }
        WallSkeleton { id: skeleton }

        Shape {
            z: -1

            ShapePath {
                strokeColor: Theme.wallBone
                strokeWidth: 28
                capStyle: ShapePath.RoundCap
                fillColor: "transparent"
                PathMultiline { paths: skeleton.bones }
            }
        }
    }

    // The camera's picture, small, for the player to see themself.
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        width: 320
        height: 240
        radius: Theme.radiusM
        color: Theme.sunken
        border.color: Theme.line
        border.width: Theme.stroke
        clip: true

        RawImageWebtexture {
            anchors.fill: parent
            anchors.margins: Theme.stroke
        }
    }

    // The calibration is done and the music is still on its way.
    Rectangle {
        anchors.centerIn: parent
        width: waitingText.implicitWidth + 2 * Theme.spaceXL
        height: waitingText.implicitHeight + 2 * Theme.spaceL
        radius: Theme.radiusL
        color: Theme.scrim
        visible: flow.waitingForMusic

        Text {
            id: waitingText

            objectName: "WallWaiting"
            anchors.centerIn: parent
            text: Texts.local("WallComing.Loading the music")
            color: Theme.text
            font.pixelSize: Theme.fontMat
        }
    }

    // What plays: shown while the game plays, hidden while the player is calibrated.
    Item {
        id: hud

        anchors.fill: parent

        // The frame that flashes the colour of each judgement.
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 28
            border.color: flash.color

            ScoreBox {
                id: flash

                constColor: Theme.clear
                colorRed: Theme.wallMiss
                colorOrange: Theme.wallGood
                colorBlue: Theme.wallGreat
            }
        }

        component Badge: Rectangle {
            default property alias content: badgeColumn.data

            implicitWidth: badgeColumn.implicitWidth + 2 * Theme.spaceL
            implicitHeight: badgeColumn.implicitHeight + 2 * Theme.spaceS
            radius: Theme.radiusL
            color: Theme.scrim

            ColumnLayout {
                id: badgeColumn

                anchors.centerIn: parent
                spacing: 0
            }
        }

        // The music's time left.
        Badge {
            x: Theme.spaceL + 28
            y: Theme.spaceL + 28
            width: Math.max(300, implicitWidth)

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Time left")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }
            Text {
                objectName: "WallTimeLeft"
                Layout.alignment: Qt.AlignHCenter
                text: countDown.timeText
                color: Theme.text
                font.pixelSize: Theme.fontHeadline * 1.3
                font.weight: Font.Black
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceXS
                implicitHeight: 12
                radius: 6
                color: Theme.muted

                Rectangle {
                    width: parent.width * (countDown.sliderMaximum > 0
                        ? Math.max(0, Math.min(1, countDown.sliderValue / countDown.sliderMaximum)) : 0)
                    height: parent.height
                    radius: 6
                    color: Theme.wallGrid
                }
            }
        }

        // The score out of 100.
        Badge {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL + 28
            y: Theme.spaceL + 28
            width: Math.max(300, implicitWidth)

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local("Score")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }
            Text {
                objectName: "WallScore"
                Layout.alignment: Qt.AlignHCenter
                text: score.textScore
                color: Theme.warning
                font.pixelSize: Theme.fontGiant
                font.weight: Font.Black
                Layout.topMargin: -Theme.spaceS
            }
        }

        // The rating of the last wall, beside the player, clear of raised arms.
        Item {
            id: ratingPicture

            x: Theme.spaceL + 28
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 80
            width: 440
            height: 300

            RatingShow {
                id: rating

                ratingImage: ratingPicture
                excellentImage: scene.assets + "Ratings/excellent.png"
                greatImage: scene.assets + "Ratings/great.png"
                goodImage: scene.assets + "Ratings/good.png"
                missImage: scene.assets + "Ratings/miss.png"
            }

            Item {
                anchors.fill: parent
                opacity: rating.color.a
                transform: [
                    Scale {
                        origin.x: ratingPicture.width / 2
                        origin.y: ratingPicture.height / 2
                        xScale: rating.pictureScale.x
                        yScale: rating.pictureScale.y
                    },
                    Translate {
                        x: rating.offset.x
                        y: rating.offset.y
                    }
                ]

                Image {
                    id: ratingSprite

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 200
                    source: rating.sprite
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "WallRating"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: ratingSprite.bottom
                    text: [Texts.local("Excellent"), Texts.local("Great"), Texts.local("Good"),
                        Texts.local("Miss")][rating.shownType] ?? ""
                    color: [Theme.wallExcellent, Theme.wallGreat, Theme.wallGood,
                        Theme.wallMiss][rating.shownType] ?? Theme.text
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                    style: Text.Outline
                    styleColor: Theme.wallSky
                }
            }
        }

        // The excellents in a row.
        Item {
            id: comboLabel

            readonly property ComboCtrl ctrl: combo

            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL + 28
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 60
            width: 360
            height: 260
            visible: combo.comboNumber !== ""
            opacity: combo.alpha

            ComboCtrl { id: combo }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.local("Combo")
                color: Theme.wallExcellent
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Text {
                objectName: "WallCombo"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: combo.comboNumber
                color: Theme.wallExcellent
                font.pixelSize: Theme.fontGiant
                font.bold: true
                style: Text.Outline
                styleColor: Theme.wallSky
            }
        }
    }

    CalibrationDisplay { id: calibration }

    WallMenu {
        id: menu

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceL
        calibrationCanvas: calibration.canvas
    }

    WallGameSummary {}
}
