pragma ComponentBehavior: Bound

import QtQuick
import Korvato.Games
import Korvato.Ui

// One hole of the meadow: a mound of earth with a dark pit, the three things that can pop out of it, and the burst
// of a hit. `hitPoint` marks where a hand must reach: the face of what is out.
Item {
    id: view

    property alias hole: behaviour
    property alias hitPoint: hitPoint

    width: 340
    height: 330

    MoleHole {
        id: behaviour

        holeObjs: [normal.obj, bad.obj, heart.obj]
        hitPoint: hitPoint
        hitHoleFX: burst
    }

    // The mound and the pit behind the characters
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 232
        width: 340
        height: 96
        radius: 48
        color: Theme.moleSoil
        border.color: Theme.moleInk
        border.width: 4
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 246
        width: 250
        height: 56
        radius: 28
        color: Theme.moleHole
    }

    // What comes out, cut off at the pit's rim
    Item {
        id: pit

        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 274
        clip: true

        MoleCharacter {
            id: normal

            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            kind: "mole"
            obj: NormalMole {}
        }
        MoleCharacter {
            id: bad

            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            kind: "bad"
            obj: BadMole {}
        }
        MoleCharacter {
            id: heart

            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            kind: "heart"
            obj: MoleHeart {}
        }
    }

    // The front lip of the mound
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 272
        width: 300
        height: 44
        radius: 22
        color: Theme.moleSoil
    }

    Item {
        id: hitPoint

        objectName: "MoleHitPoint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 1
        height: 1
    }

    // Where a script aims a hand at a brown mole that is out
    Item {
        objectName: "MoleTarget"
        anchors.centerIn: hitPoint
        width: 40
        height: 40
        visible: normal.obj.state === HoleObj.Appearing || normal.obj.state === HoleObj.Showing
    }

    // A burst of rays where a brown mole was struck
    Item {
        id: burst

        anchors.centerIn: hitPoint
        width: 1
        height: 1
        visible: false
        onVisibleChanged: if (visible) flash.restart()

        Repeater {
            model: 10

            // A ray, turned about the centre of the burst
            Item {
                id: ray

                required property int index

                rotation: index * 36
                opacity: 1 - flash.share

                Rectangle {
                    x: -width / 2
                    y: -200 - 60 * flash.share
                    width: 22
                    height: 90
                    radius: 11
                    color: ray.index % 2 ? Theme.warning : Theme.text
                }
            }
        }

        NumberAnimation {
            id: flash

            property real share: 0

            target: flash
            property: "share"
            from: 0
            to: 1
            duration: 450
            easing.type: Easing.OutQuad
        }
    }
}
