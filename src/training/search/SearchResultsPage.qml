import QtQuick
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The courses of a search, an area, some labels, the history or the favourites, six at a time.
Page {
    title: form._title.text
    actions: TextButton {
        objectName: "ViewAllCourse"
        visible: form._viewAllBtn.active
        text: Texts.local("View all")
    }

    ShowSearchCourseUI {
        id: form

        _dragEnd: grid.dragEnd
        _courseToShowInfoScrollRect: grid
    }

    Item {
        id: gap

        implicitHeight: Theme.spaceXS
    }

    CourseGridView {
        id: grid

        anchors.fill: parent
        above: gap
        loadState: form._listState
        retry: form.RetrySearch.active ? form.RetrySearch : null
        Accessible.name: form._title.text
    }
}
