pragma ComponentBehavior: Bound

import QtQuick
import Korvato.Games
import Korvato.Ui

// The music's spectrum as a row of glowing bars, low notes in the middle and high ones at both ends, each rising from
// the bottom edge to the height of its band. It analyses the music itself.
Item {
    id: bars

    /// How fast a bar sinks back, in its band's units a second.
    property real fall: 1.5
    /// The bar's scale at which it is at its full height: the music's louder moments come to about that.
    property real fullScale: 3

    AudioPeer {}

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: bars.width / 64

        Repeater {
            // The bands from high to low and back up again.
            model: [7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7]

            Item {
                id: bar

                required property int modelData

                width: (bars.width - 15 * bars.width / 64) / 16
                height: bars.height

                AudioShowToObjcet {
                    id: show

                    audioSampleIndex: bar.modelData
                    multiple: bars.fall
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Math.min(bars.height, Math.max(width / 3, bars.height * show.yScale / bars.fullScale))
                    radius: width / 3
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.wallGrid }
                        GradientStop { position: 1; color: Theme.wallSlab }
                    }
                    opacity: 0.45 + Math.min(0.55, show.emission)
                }
            }
        }
    }
}
