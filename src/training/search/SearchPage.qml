import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The search: a word typed or tapped, the user's earlier searches, and the hot courses below.
Page {
    title: Texts.local("Search")

    FitnessC02 {
        id: form

        _searchHot: hot
        _searchHistory: history
        _dragEnd: grid.dragEnd
        _rootScrollRect: grid
    }

    ColumnLayout {
        id: fields

        width: parent ? parent.width : 0
        spacing: Theme.spaceS

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXS
            spacing: Theme.spaceS

            InputField {
                Layout.fillWidth: true
                field: form._inputField
                iconName: "search"
                placeholderText: form._placeholder.text
                inputMethodHints: Qt.ImhNoPredictiveText
                onAccepted: form.keyboardDone()
            }
            PrimaryButton { field: form._searchButton; text: Texts.local("Search") }
        }

        Heading { Layout.topMargin: Theme.spaceS; text: Texts.local("Hot searches") }
        Flow {
            id: hot

            Layout.fillWidth: true
            spacing: Theme.spaceS
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            visible: form._historyRow.active

            Heading { Layout.fillWidth: true; text: Texts.local("Recent searches") }
            TextButton { objectName: "ClearHistory"; iconName: "trash"; text: Texts.local("Clear") }
        }
        Flow {
            id: history

            Layout.fillWidth: true
            visible: form._historyRow.active
            spacing: Theme.spaceS
        }

        Heading { Layout.topMargin: Theme.spaceM; Layout.bottomMargin: Theme.spaceS; text: Texts.local("Hot courses") }
    }

    CourseGridView {
        id: grid

        anchors.fill: parent
        above: fields
        loadState: form._hotState
        retry: form.RetryHot
        emptyText: Texts.local("No hot courses yet")
        Accessible.name: Texts.local("Hot courses")
    }
}
