pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A ruler of numbers in tenths under the chosen value: each tenth a tick, each whole one a long tick with its number.
ColumnLayout {
    id: ruler

    required property SelectHeight picker
    property string name

    spacing: Theme.spaceS

    Title {
        objectName: ruler.name + "Value"
        Layout.alignment: Qt.AlignHCenter
        text: ruler.picker.selectedText
        color: Theme.accentText
    }

    Wheel {
        id: wheel

        Layout.fillWidth: true
        Layout.preferredHeight: 200
        name: ruler.name
        orientation: ListView.Horizontal
        rowExtent: 28
        visibleRows: 31
        model: ruler.picker.valueCount
        selected: ruler.picker.index
        onTurned: row => ruler.picker.index = row
        Accessible.description: ruler.picker.selectedText

        highlightComponent: Qt.createComponent("RulerNeedle.qml")

        delegate: Item {
            id: tick

            required property int index
            readonly property bool major: ruler.picker.major(index)

            width: wheel.rowExtent
            height: wheel.height

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                visible: tick.major
                text: ruler.picker.label(tick.index)
                color: Theme.textSecondary
                wrapMode: Text.NoWrap
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: Theme.hairline
                height: tick.major ? 96 : 48
                color: tick.ListView.isCurrentItem ? Theme.accent : Theme.textMuted
            }

            TapHandler {
                onTapped: {
                    wheel.forceActiveFocus()
                    wheel.currentIndex = tick.index
                }
            }
        }
    }
}
