import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The root of the Fitness tab: the label groups as tiles, all courses, and the search.
Page {
    title: Texts.local("Fitness")
    canGoBack: false
    aboveTabBar: true
    actions: IconButton { objectName: "search"; iconName: "search"; text: Texts.local("Search") }

    FitnessC01Form {
        id: form

        _scrollRect: tiles
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        PrimaryButton {
            Layout.fillWidth: true
            field: form._allCourseBtn
            iconName: "grid"
            text: Texts.local("All courses")
        }

        Heading { text: Texts.local("Browse by goal") }

        Grid {
            id: tiles

            readonly property int across: width >= 1500 ? 3 : 2

            Layout.fillWidth: true
            columns: across
            spacing: Theme.spaceM

            // Tiles come from the pool; each takes its share of the row.
            onChildrenChanged: layoutTiles()
            onWidthChanged: layoutTiles()
            function layoutTiles() {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = (width - (across - 1) * spacing) / across
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form._groupState
            retryField: form.RetryGroups
            emptyIcon: "grid"
            emptyText: Texts.local("No groups yet")
        }
    }
}
