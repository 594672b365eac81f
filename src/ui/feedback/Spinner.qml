pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Platform
import Korvato.Ui

Item {
    id: spinner

    property color color: Theme.accent
    property real size: Theme.iconL
    readonly property int dots: 8

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.local("Loading...")

    Item {
        anchors.centerIn: parent

        NumberAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
        }

        Repeater {
            model: spinner.dots

            Rectangle {
                required property int index
                readonly property real share: (index + 1) / spinner.dots

                x: 0.39 * spinner.size * Math.cos(2 * Math.PI * share) - width / 2
                y: 0.39 * spinner.size * Math.sin(2 * Math.PI * share) - height / 2
                width: spinner.size * (0.12 + 0.1 * share)
                height: width
                radius: width / 2
                color: spinner.color
                opacity: 0.2 + 0.8 * share
            }
        }
    }
}
