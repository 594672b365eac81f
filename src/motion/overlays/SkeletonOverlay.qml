import QtQuick
import Korvato.Motion
import Korvato.Ui

// The user's skeleton over the camera picture: fourteen rounded bones and fifteen joints. Bones 0 to 9 take the
// colour of their score.
Item {
    id: overlay

    property alias bones: bones

    DrawBonesUI {
        id: bones

        lines: [line0, line1, line2, line3, line4, line5, line6, line7, line8, line9, line10, line11, line12, line13]
        pointPrefab: Component {
            Rectangle {
                width: Theme.spaceM
                height: width
                radius: width / 2
                color: Theme.text
                border.color: Theme.accent
                border.width: Theme.spaceXS / 3
            }
        }
    }

    component Bone: Rectangle {
        width: Theme.spaceXS
        height: 0
        radius: width / 2
        color: Theme.text
        opacity: 0.9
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
}
