import QtQuick
import Korvato.Motion
import Korvato.Ui

// The user's skeleton as the camera sees it: a torso outline, limbs and the head.
Item {
    id: overlay

    property alias bones: bones

    DrawBonesTipsUI {
        id: bones

        lines: [line0, line1, line2, line3, line4, line5, line6, line7, line8, line9, line10, line11, line12, line13,
            line14]
        pointPrefab: Component {
            Rectangle {
                width: Theme.spaceL
                height: width
                radius: width / 2
                color: Theme.text
            }
        }
    }

    component Bone: Rectangle {
        width: Theme.spaceS / 2
        height: 0
        radius: width / 2
        color: Theme.accentText
        antialiasing: true
    }

    Bone { id: line0 }
    Bone { id: line1 }
    Bone { id: line2 }
    Bone { id: line3 }
    Bone { id: line4 }
    Bone { id: line5 }
    Bone { id: line6 }
    Bone { id: line7 }
    Bone { id: line8 }
    Bone { id: line9 }
    Bone { id: line10 }
    Bone { id: line11 }
    Bone { id: line12 }
    Bone { id: line13 }
    Bone { id: line14 }
}
