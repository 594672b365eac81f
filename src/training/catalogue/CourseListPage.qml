import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The courses of a label group, or all of them: label filters and sort order above, cards below, six at a time.
Page {
    title: form._title.text
    actions: IconButton { objectName: "search"; iconName: "search"; text: Texts.local("Search") }

    FitnessC03UIForm {
        id: form

        _sortGroup: sort
        _labelTree: tree
        _dragEnd: grid.dragEnd
        clearTag: clearTag
        _rootScrollRect: grid
    }

    ColumnLayout {
        id: filters

        width: parent ? parent.width : 0
        spacing: Theme.spaceXS

        Column {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXS

            LabelTreeUI { id: tree }
        }

        Divider { Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.compactHeight

            SortGroupUI { id: sort }
            FitnessC03ClearTag { id: clearTag }

            Caption {
                id: sortName

                anchors.verticalCenter: parent.verticalCenter
                width: 200
                text: Texts.local("Sort")
                color: Theme.textSecondary
            }

            Flickable {
                anchors.left: sortName.right
                anchors.leftMargin: Theme.spaceS
                anchors.right: parent.right
                height: parent.height
                contentWidth: sorts.implicitWidth
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: sorts

                    y: (parent.height - height) / 2
                    spacing: Theme.spaceS

                    Chip { field: sort.SortByDate; text: Texts.local("Newest") }
                    Chip { field: sort.SortByHot; text: Texts.local("Popular") }
                    Chip { field: sort.SortByDuration; text: Texts.local("Shortest") }
                    Chip { field: sort.SortByCalories; text: Texts.local("Calories") }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceS
            // The count includes the sort order, so it means something only once a label is on.
            visible: clearTag._tag.active && clearTag._ClearBtn.active
            spacing: Theme.spaceS

            Caption {
                Layout.fillWidth: true
                text: Texts.local("Filters") + "  " + clearTag._selectNumberText.text
                color: Theme.textSecondary
            }
            TextButton {
                objectName: "ClearSelectTag"
                visible: clearTag._ClearBtn.active
                iconName: "x-lg"
                text: Texts.local("Clear filters")
            }
        }
    }

    CourseGridView {
        id: grid

        anchors.fill: parent
        above: filters
        loadState: form._listState
        retry: form.RetryCourses
        emptyText: Texts.local("No course matches these filters")
        Accessible.name: form._title.text
    }
}
