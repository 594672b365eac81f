pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The course cards of a list page in a grid that builds rows only for what is on screen. The page's own controls
// (`above`) scroll above the cards, and the list's loading, empty and failed states show below them. Dragging to the
// end tells `dragEnd`.
GridView {
    id: grid

    property Item above
    property LoadState loadState
    property ButtonState retry
    property string emptyText: Texts.local("No courses found")
    property alias dragEnd: edge
    readonly property int columns: Math.max(2, Math.floor((width - 2 * Theme.pageMargin + Theme.spaceM)
                                                          / (480 + Theme.spaceM)))
    readonly property int cardWidth: cellWidth - Theme.spaceM
    readonly property real innerWidth: width - leftMargin - rightMargin - Theme.spaceM
    property real placedTop: 0

    objectName: "CourseCards"
    clip: true
    leftMargin: Theme.pageMargin
    // Each cell holds its card and the gap after it, so the last gap stands in the right margin.
    rightMargin: Theme.pageMargin - Theme.spaceM
    topMargin: above ? above.height : 0
    bottomMargin: (states.visible ? states.implicitHeight : 0) + Theme.spaceXL
    cellWidth: Math.floor((width - 2 * Theme.pageMargin + Theme.spaceM) / columns)
    // The cover is 16 by 9; below it the name and a line of details.
    cellHeight: Math.round(cardWidth * 9 / 16) + 150
    cacheBuffer: cellHeight
    Accessible.role: Accessible.List

    T.ScrollIndicator.vertical: ScrollIndicator {}

    KorvatoPagedListAdapter {
        rowTemplate: Component {
            CourseToShowItem { implicitWidth: grid.cardWidth }
        }
    }
    DragEnd { id: edge }

    // The controls lie in the top margin, in the content, so that they scroll with the cards.
    Component.onCompleted: {
        if (above) {
            above.parent = contentItem
            above.x = 0
        }
    }
    Binding {
        when: grid.above !== null
        grid.above.y: -grid.above.height
        grid.above.width: grid.innerWidth
    }
    // Controls whose content arrives later grow upwards: a list still at its top stays there.
    onTopMarginChanged: {
        if (contentY <= -placedTop + 1)
            contentY = -topMargin
        placedTop = topMargin
    }

    StatusView {
        id: states

        parent: grid.contentItem
        x: 0
        y: grid.contentHeight
        width: grid.innerWidth
        field: grid.loadState
        retryField: grid.retry
        emptyIcon: "search"
        emptyText: grid.emptyText
    }
}
