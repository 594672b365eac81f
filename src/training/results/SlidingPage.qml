import QtQuick

// A results page that slides in from the side that the form names, whenever it comes into view.
Item {
    id: page

    required property var form

    visible: false
    onVisibleChanged: {
        if (!visible)
            return
        shift.from = form.slideFrom * width / 4
        slide.restart()
    }

    transform: Translate { id: offset }

    ParallelAnimation {
        id: slide

        NumberAnimation { id: shift; target: offset; property: "x"; to: 0; duration: 260; easing.type: Easing.OutCubic }
        NumberAnimation { target: page; property: "opacity"; from: 0; to: 1; duration: 260 }
    }
}
