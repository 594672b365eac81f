pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Ui

// One wheel of a picker: `count` rows, the centred one chosen. It is turned by a drag or flick, which settles on a
// row, by a tap on a row, which brings it to the middle, and by the arrow keys (page keys: ten rows).
ListView {
    id: wheel

    // The row that the wheel is on, as its picker keeps it.
    property int selected: 0
    // What the rows read; without them, row i reads i + 1.
    property var texts: []
    function textOf(i: int): string { return texts.length > 0 ? (texts[i] ?? "") : String(i + 1) }
    property int rowExtent: Theme.compactHeight
    property int visibleRows: 5
    property string name
    // Tells the picker which row the user turned the wheel to.
    signal turned(int row)

    implicitWidth: horizontal ? rowExtent * visibleRows : 240
    implicitHeight: horizontal ? rowExtent : rowExtent * visibleRows
    readonly property bool horizontal: orientation === ListView.Horizontal
    readonly property int extent: horizontal ? width : height

    clip: true
    focus: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (extent - rowExtent) / 2
    preferredHighlightEnd: (extent + rowExtent) / 2
    // The band jumps to the chosen row: while it moved, the range would choose each row that it passed.
    highlightMoveDuration: 0
    highlightMoveVelocity: -1
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: selected
    objectName: name
    Accessible.role: Accessible.SpinBox
    Accessible.name: name
    Accessible.description: count > 0 ? textOf(currentIndex) : ""

    onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex !== selected) turned(currentIndex)
    onSelectedChanged: if (currentIndex !== selected) currentIndex = selected
    onCountChanged: if (currentIndex !== selected && selected < count) currentIndex = selected

    Keys.onPressed: event => {
        const step = event.key === Qt.Key_PageDown ? 10 : event.key === Qt.Key_PageUp ? -10 : 0
        if (step === 0)
            return
        currentIndex = Math.max(0, Math.min(count - 1, currentIndex + step))
        event.accepted = true
    }

    // The band of the chosen row. A property holds its component: one made for the view alone is the collector's to
    // free, which leaves the view a dangling highlight to make again when its rows change.
    property Component highlightComponent: Qt.createComponent("WheelBand.qml")
    highlight: highlightComponent

    delegate: Item {
        id: row

        required property int index
        readonly property bool chosen: ListView.isCurrentItem

        width: wheel.horizontal ? wheel.rowExtent : wheel.width
        height: wheel.horizontal ? wheel.height : wheel.rowExtent

        Body {
            anchors.fill: parent
            text: wheel.textOf(row.index)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: row.chosen ? Theme.text : Theme.textMuted
            font.bold: row.chosen
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        TapHandler {
            onTapped: {
                wheel.forceActiveFocus()
                wheel.currentIndex = row.index
            }
        }
    }
}
