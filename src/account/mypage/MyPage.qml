import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The Me tab: the user, this week against the weekly goal, the totals, the ways on, and the course lists in a panel
// that a drag slides up over the figures and down again.
Page {
    id: page

    canGoBack: false
    aboveTabBar: true

    MypageF01 { id: form; scrollArea: figures }

    ScrollColumn {
        id: figures

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: lowerStop.y
        spacing: Theme.spaceM

        // The user, and the way to the profile.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            BaseButton {
                id: profile

                Layout.fillWidth: true
                field: form.mySetPageButton
                text: form.myName.text
                background: Rectangle { color: profile.down ? Theme.pressed : Theme.clear; radius: Theme.radiusM }

                contentItem: RowLayout {
                    spacing: Theme.spaceS

                    Picture {
                        implicitWidth: 168
                        implicitHeight: 168
                        radius: width / 2
                        color: Theme.surfaceRaised
                        field: form.myPhoto

                        Icon {
                            anchors.centerIn: parent
                            visible: form.NoPhoto.active
                            name: "person-fill"
                            color: Theme.textSecondary
                            size: Theme.iconL
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Title {
                            Layout.fillWidth: true
                            field: form.myName
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        RowLayout {
                            spacing: Theme.spaceXS

                            Caption { text: Texts.local("Edit profile") }
                            Icon { name: "chevron-right"; color: Theme.textSecondary; size: Theme.iconS }
                        }
                    }
                }
            }

            IconButton {
                field: form.SystemNewsButton
                iconName: "bell"
                text: Texts.local("Messages")
            }
            IconButton {
                field: form.SettingHome
                iconName: "gear"
                text: Texts.local("Settings")
            }
        }

        // The figures could not be fetched: those shown are the last ones.
        Card {
            visible: form.FiguresFailed.active
            color: Theme.accentSoft

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Icon { name: "wifi-off"; color: Theme.accentText; size: Theme.iconM }
                Body { Layout.fillWidth: true; text: Texts.local("Your figures could not be loaded") }
                SecondaryButton {
                    field: form.RetryFigures
                    compact: true
                    iconName: "arrow-clockwise"
                    text: Texts.local("Try again")
                }
            }
        }

        // This week.
        Card {
            RowLayout {
                Layout.fillWidth: true

                Heading { Layout.fillWidth: true; text: Texts.local("This week") }
                TextButton { field: form.SetGoalButton; text: Texts.local("Set goal") }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                RingChart {
                    objectName: "ringChart"
                    implicitWidth: 300
                    parts: [Math.max(0, form.ringChart.value) / 100]

                    ColumnLayout {
                        spacing: 0

                        Title {
                            Layout.alignment: Qt.AlignHCenter
                            field: form.fitnessRanking.centerPercentage
                        }
                        Caption {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.maximumWidth: 200
                            text: Texts.local("of your goal")
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceS

                    Figure {
                        field: form.fitnessRanking.leftDownValue
                        icon: "fire"
                        label: Texts.local("kcal burned today")
                    }
                    Figure {
                        field: form.fitnessRanking.rightDownValue
                        icon: "calendar-check"
                        label: Texts.local("Days trained this week")
                    }
                }
            }

            ListRow {
                field: form.fitnessRankingButton
                iconName: "trophy"
                text: Texts.local("Ranking this week")
                value: form.fitnessRanking.rightUP.text
            }
        }

        // Since the user joined.
        Card {
            BaseButton {
                id: totals

                Layout.fillWidth: true
                field: form.consumebutton
                text: Texts.local("Calories in total")
                background: Rectangle { color: totals.down ? Theme.pressed : Theme.clear; radius: Theme.radiusS }

                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Caption { text: Texts.local("Since you joined") }
                        RowLayout {
                            spacing: Theme.spaceXS

                            Headline { field: form.historicalData.centerNumber }
                            Body {
                                Layout.alignment: Qt.AlignBaseline
                                text: Texts.local("kcal")
                                color: Theme.textSecondary
                            }
                        }
                    }
                    Icon { name: "chevron-right"; color: Theme.textMuted; size: Theme.iconS }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS

                Figure { field: form.historicalData.leftDownValue; label: Texts.local("Training time") }
                Figure { field: form.historicalData.centerDownValue; label: Texts.local("Days trained") }
                Figure { field: form.historicalData.rightDownValue; label: Texts.local("Days in a row") }
            }

            ListRow {
                field: form.HistoryDataButton
                iconName: "clock-history"
                text: Texts.local("Exercise history")
            }
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow {
                field: form.MyGroups
                iconName: "people"
                text: Texts.local("My groups")
            }
        }
    }

    // The course lists, on a panel that a drag of its handle, or a tap on it, slides up over the figures and down
    // again. It stays clear of the tab bar below the page.
    Item {
        id: panelArea

        anchors.fill: parent
        clip: true

        // The stops of the panel.
        Item { id: upperStop; y: 0 }
        Item { id: lowerStop; y: Math.max(0, panelArea.height - 640) }

        Rectangle {
            id: panel

            objectName: "CoursePanel"
            width: parent.width
            height: panelArea.height - y + radius
            radius: Theme.radiusL
            color: Theme.surface

            StartDrage {
                id: slide

                image: upperStop
                image1: lowerStop
                animationNew: slideAnimation
            }

            CommonAnimationNew {
                id: slideAnimation

                point: true
                pointAnimationList: [
                    CommonAnimationPoint { playTime: 2 * Theme.quick / 1000 }
                ]
            }

            Binding on y {
                when: !grip.active && !slide.sliding
                value: slide.IsDownDrag ? upperStop.y : lowerStop.y
                restoreMode: Binding.RestoreNone
            }

            Item {
                id: handle

                objectName: "CoursePanelHandle"
                width: parent.width
                height: Theme.spaceXL
                Accessible.role: Accessible.Grip
                Accessible.name: Texts.local("Move the course lists")

                Rectangle {
                    anchors.centerIn: parent
                    width: Theme.spaceXL
                    height: 3 * Theme.hairline
                    radius: height / 2
                    color: Theme.muted
                }

                DragHandler {
                    id: grip

                    target: panel
                    xAxis.enabled: false
                    yAxis.minimum: upperStop.y
                    yAxis.maximum: lowerStop.y
                    onActiveChanged: {
                        if (active)
                            slideAnimation.Stop()
                        else
                            slide.Released()
                    }
                }

                TapHandler {
                    onTapped: slide.Released()
                }
            }

            F01_1MyClass { id: lists; pagedListAdapter: adapter }

            TabBar {
                id: tabs

                anchors.top: handle.bottom
                x: Theme.pageMargin
                width: parent.width - 2 * Theme.pageMargin

                Tab { field: lists.FavoritesButton; text: Texts.local("Favourites") }
                Tab { field: lists.HistoryButton; text: Texts.local("Trained") }
                Tab { field: lists.PaidButton; text: Texts.local("Bought") }
            }

            ListView {
                id: list

                objectName: "MyCourses"
                y: tabs.y + tabs.height + Theme.spaceXS
                width: parent.width
                height: panelArea.height - panel.y - y
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: Texts.local("My courses")

                KorvatoPagedListAdapter { id: adapter; rowTemplate: Component { MyCourseRow {} } }
            }

            // Over the list while it has no rows, and under its last one when a further page fails.
            StatusView {
                anchors.left: parent.left
                anchors.right: parent.right
                y: list.count === 0 ? list.y : list.y + list.height - height
                z: 1
                field: lists.CoursesState
                retryField: lists.RetryCourses
                emptyIcon: "collection-play"
                emptyText: lists.NullMessge.text
            }
        }
    }
}
