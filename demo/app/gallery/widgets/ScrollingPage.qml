pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Scrolling"

    GalleryScrollingForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        // A pull at the top belongs to the list inside.
        boundsBehavior: Flickable.StopAtBounds

        Specimen {
            title: "Pull to refresh, more at the end"
            padding: 0

            Caption {
                objectName: "Refreshes"
                Layout.margins: Theme.spaceM
                Layout.bottomMargin: 0
                field: form.Refreshes
            }

            ListView {
                id: messages

                objectName: "Messages"
                Layout.fillWidth: true
                implicitHeight: 640
                clip: true
                model: form.rowCount
                Accessible.role: Accessible.List
                Accessible.name: "Messages"

                DownRefresh {
                    rectTransform: messages
                    text: hint
                    downImage: arrow
                }

                DragEnd { endValue: 0.1 }

                // Above the first row, where a pull uncovers it.
                Item {
                    parent: messages
                    width: messages.width
                    height: Math.max(0, -messages.contentY + messages.originY)
                    clip: true

                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.spaceS

                        Icon {
                            id: arrow

                            property real pull: 0

                            name: "arrow-down"
                            color: Theme.accentText
                            size: Theme.iconS
                            anchors.verticalCenter: parent.verticalCenter
                            transform: Scale { origin.y: arrow.height / 2; yScale: arrow.pull }
                        }

                        Caption { id: hint; anchors.verticalCenter: parent.verticalCenter }
                    }
                }

                delegate: Item {
                    required property int index

                    width: messages.width
                    height: 120

                    Body {
                        x: Theme.spaceM
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Message " + (parent.index + 1)
                    }

                    Divider { anchors.bottom: parent.bottom; width: parent.width }
                }
            }
        }

        Specimen {
            title: "A scroll view of its own"
            padding: 0

            Item {
                id: viewport

                objectName: "OwnScroll"
                Layout.fillWidth: true
                implicitHeight: 520
                clip: true
                Accessible.role: Accessible.List
                Accessible.name: "Tips"

                Scroll {
                    id: scroll

                    content: tips
                    // The wheel turned away from the user shows what lies above.
                    scrollSensitivity: -1
                }

                Column {
                    id: tips

                    width: viewport.width

                    Repeater {
                        model: ["Warm up your wrists before planks", "Breathe out as you push", "Knees follow the toes",
                            "Sip water between sets", "Slow down the way back", "Keep your neck long",
                            "Stand tall between reps", "Rest a day after a hard one", "Stretch while still warm",
                            "Sleep is training too"]

                        Item {
                            required property string modelData
                            required property int index

                            width: tips.width
                            height: 128

                            Body {
                                x: Theme.spaceM
                                width: parent.width - 2 * Theme.spaceM
                                anchors.verticalCenter: parent.verticalCenter
                                text: (parent.index + 1) + ".  " + parent.modelData
                                maximumLineCount: 1
                            }

                            Divider { anchors.bottom: parent.bottom; width: parent.width }
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    // The page around scrolls the same way, and would take the drag.
                    preventStealing: true
                    onPressed: mouse => scroll.OnPointerDown(mapToItem(null, mouse.x, mouse.y))
                    onPositionChanged: mouse => scroll.OnDrag(mapToItem(null, mouse.x, mouse.y))
                    onReleased: mouse => scroll.OnPointerUp(mapToItem(null, mouse.x, mouse.y))
                    onWheel: wheel => scroll.OnScroll(Qt.point(0, wheel.angleDelta.y / 8))
                }
            }

            Caption {
                objectName: "ScrollPosition"
                Layout.margins: Theme.spaceM
                text: "Position " + scroll.verticalNormalizedPosition.toFixed(2) + "  (1 is the top)"
            }
        }

        Specimen {
            title: "Lists in a pager"
            padding: 0

            Caption {
                objectName: "WeekShown"
                Layout.margins: Theme.spaceM
                Layout.bottomMargin: 0
                text: (pager.currentIndex === 0 ? "This week" : "Last week") + "  ·  swipe across for the other"
            }

            ListView {
                id: pager

                objectName: "Pager"
                Layout.fillWidth: true
                implicitHeight: 480
                clip: true
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                boundsBehavior: Flickable.StopAtBounds
                model: ["This week", "Last week"]
                Accessible.role: Accessible.PageTabList
                Accessible.name: "Weeks"

                delegate: ListView {
                    id: week

                    required property string modelData
                    required property int index

                    objectName: "Week" + index
                    width: pager.width
                    height: pager.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: 7
                    Accessible.role: Accessible.List
                    Accessible.name: modelData

                    ScrollRectEx {}

                    delegate: Item {
                        required property int index

                        width: week.width
                        height: 112

                        Body {
                            x: Theme.spaceM
                            anchors.verticalCenter: parent.verticalCenter
                            text: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"][parent.index]
                                + "  ·  " + (20 + (parent.index * 7 + week.index * 3) % 25) + " min"
                        }

                        Divider { anchors.bottom: parent.bottom; width: parent.width }
                    }
                }
            }
        }

        Specimen {
            title: "Pulse and mirrored label"

            RowLayout {
                spacing: Theme.spaceL

                Item {
                    implicitWidth: 2 * Theme.iconL
                    implicitHeight: 2 * Theme.iconL

                    Rectangle {
                        id: halo

                        anchors.centerIn: parent
                        width: Theme.iconL * 1.6
                        height: width
                        radius: width / 2
                        color: Theme.accentSoft
                        border.color: Theme.accent
                        border.width: Theme.stroke

                        HeartJump { p: 0.25; duration: 0.9; image: halo }
                    }

                    Icon {
                        anchors.centerIn: parent
                        name: "heart-fill"
                        color: Theme.accent
                        size: Theme.iconL
                    }
                }

                ColumnLayout {
                    spacing: 0

                    Item {
                        implicitWidth: clock.implicitWidth
                        implicitHeight: clock.implicitHeight

                        Headline { id: shadow; x: 4; y: 4; color: Theme.overlay }
                        Headline { id: clock; objectName: "Clock"; field: form.Clock; font.bold: true }

                        CopyTextStatus { thisText: clock; copyObject: shadow }
                    }

                    Caption { text: "The shadow copies the clock" }
                }
            }
        }
    }
}
