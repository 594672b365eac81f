import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// One group: its cover and name, which managers may open, the group's data for those allowed to see it, and its
// members, the first eight at once.
Page {
    id: page

    title: form.Title.text

    GroupDetails {
        id: form

        _rootScrollRect: body
        _GroupMemberRoot: members
        _dragEnd: edge
    }

    Flickable {
        id: body

        objectName: "GroupDetailsBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + Theme.spaceXL
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollIndicator.vertical: ScrollIndicator {}

        DragEnd { id: edge }

        ColumnLayout {
            id: column

            x: (body.width - width) / 2
            y: Theme.spaceM
            width: Math.min(body.width - 2 * Theme.pageMargin, 1320)
            spacing: Theme.spaceM

            Card {
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceM

                    BaseButton {
                        id: coverButton

                        implicitWidth: Theme.controlHeight * 2.5
                        implicitHeight: Theme.controlHeight * 2.5
                        field: form.groupCoverBtn
                        text: Texts.local("Group cover")
                        background: Picture {
                            radius: Theme.radiusM
                            color: Theme.surface
                            field: form.groupCover
                            opacity: coverButton.down ? 0.8 : 1
                        }
                        contentItem: Item {}
                    }

                    BaseButton {
                        id: nameButton

                        Layout.fillWidth: true
                        field: form.groupNameBtn
                        text: form.groupName.text
                        background: Rectangle { radius: Theme.radiusS; color: nameButton.down ? Theme.pressed : Theme.clear }
                        contentItem: RowLayout {
                            spacing: Theme.spaceS

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spaceXS

                                Caption { text: Texts.local("Group name"); color: Theme.textMuted }
                                Heading {
                                    objectName: "groupName"
                                    Layout.fillWidth: true
                                    field: form.groupName
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                            Icon { name: "pencil"; color: Theme.textMuted; size: Theme.iconS }
                        }
                    }
                }
            }

            SecondaryButton {
                Layout.fillWidth: true
                field: form.groupData
                iconName: "bar-chart-line"
                text: Texts.local("The group's training data")
            }

            Heading { text: Texts.local("Members") }

            GridLayout {
                id: members

                objectName: "GroupMembers"
                Layout.fillWidth: true
                columns: Math.max(1, Math.floor(width / (Theme.controlHeight * 2 + Theme.spaceS)))
                columnSpacing: Theme.spaceS
                rowSpacing: Theme.spaceM
            }

            StatusView {
                Layout.fillWidth: true
                field: form.MembersState
                retryField: form.RetryMembers
                emptyIcon: "people"
                emptyText: Texts.local("This group has no members yet.")
            }

            TextButton {
                Layout.alignment: Qt.AlignHCenter
                visible: form.moreMember.active
                field: form.moreMemberButton
                objectName: "Button"
                text: Texts.local("Show all members")
            }
        }
    }
}
