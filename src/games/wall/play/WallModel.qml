pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvato.Games
import Korvato.Ui

// A wall of the rhythm game at full size on the player's plane: a glass slab with an opening in the shape of the pose
// whose joints it is given, in the order of the pose's key points and in its own pixels. The five targets sit on the
// nose, the wrists and the ankles of that pose; the wall's left targets lie on the viewer's left.
Item {
    id: model

    required property list<point> joints
    required property real stature
    readonly property Wall wall: wall

    width: 1800
    height: 1040
    opacity: wall.drawn ? wall.alpha * (wall.depth < 0 ? Math.max(0, 1 + wall.depth / 1.5)
                                                    : Math.min(1, (60 - wall.depth) / 12)) : 0
    transform: Scale {
        origin.x: model.width / 2
        xScale: wall.flipped ? -1 : 1
    }

    Wall { id: wall }

    WallOpening {
        id: opening

        joints: model.joints
        stature: model.stature
        size: Qt.size(model.width, model.height)
    }

    readonly property color judgedColour: [Theme.wallExcellent, Theme.wallGreat, Theme.wallGood,
        Theme.wallMiss][wall.judged] ?? Theme.wallRim

    Shape {
        objectName: "Renderer"
        anchors.fill: parent
        visible: wall.drawn

        ShapePath {
            fillRule: ShapePath.OddEvenFill
            fillColor: wall.depth > 20 ? Theme.wallSlabFar : Theme.wallSlab
            strokeColor: "transparent"
            strokeWidth: -1
            PathMultiline { paths: opening.slab }
        }
        // The rim of the opening, bright against the slab and the hall, in the colour of the judgement once passed.
        ShapePath {
            fillRule: ShapePath.OddEvenFill
            fillColor: model.judgedColour
            strokeColor: "transparent"
            strokeWidth: -1
            PathMultiline { paths: opening.rim }
        }
    }

    component Target: Rectangle {
        required property point at

        x: at.x - width / 2
        y: at.y - height / 2
        visible: wall.drawn
        width: 56
        height: 56
        radius: 28
        color: "transparent"
        border.color: Theme.wallTarget
        border.width: 8
    }

    Target { objectName: "Nose"; at: model.joints[0] }
    // The wall faces the player: its left is the player's right.
    Target { objectName: "LeftHand"; at: model.joints[4] }
    Target { objectName: "RightHand"; at: model.joints[7] }
    Target { objectName: "LeftFoot"; at: model.joints[10] }
    Target { objectName: "RightFoot"; at: model.joints[13] }
}
