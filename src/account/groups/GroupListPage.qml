import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The user's groups as cards, more of them as the list reaches its end; pulling it down starts it again. Users
// allowed to see group data compare the groups on a web page.
Page {
    id: page

    title: Texts.local("My groups")

    MyGroupPage {
        id: form

        _rootScrollRect: body
        _GroupToShowRoot: cards
        _dragEnd: edge
        downRefresh: refresh
    }

    Flickable {
        id: body

        objectName: "GroupList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + Theme.spaceXL
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        T.ScrollIndicator.vertical: ScrollIndicator {}

        DragEnd { id: edge }

        DownRefresh {
            id: refresh

            rectTransform: body
            text: hint
            downImage: arrow
        }

        // Above the list, where a pull uncovers it.
        Item {
            parent: body
            width: body.width
            height: Math.max(0, -body.contentY + body.originY)
            clip: true

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceS

                Icon {
                    id: arrow

                    property real pull: 0

                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-down"
                    color: Theme.accentText
                    size: Theme.iconS
                    transform: Scale { origin.y: arrow.height / 2; yScale: arrow.pull }
                }

                Caption { id: hint; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        ColumnLayout {
            id: column

            x: (body.width - width) / 2
            y: Theme.spaceM
            width: Math.min(body.width - 2 * Theme.pageMargin, 1320)
            spacing: Theme.spaceM

            SecondaryButton {
                Layout.fillWidth: true
                field: form.GroupDataComparison
                iconName: "bar-chart-line"
                text: Texts.local("Compare the groups' training")
            }

            ColumnLayout {
                id: cards

                objectName: "GroupCards"
                Layout.fillWidth: true
                spacing: Theme.spaceM
            }

            StatusView {
                Layout.fillWidth: true
                field: form.PageState
                retryField: form.RequestFailRefresh
                emptyIcon: "people"
                emptyText: Texts.local("You are not in any group yet.")
            }
        }
    }
}
