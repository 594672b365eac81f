pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// How to train the chosen video: a card for each mode that it offers, and help on where to stand and on casting.
Page {
    id: page

    title: Texts.local("Choose a mode")
    actions: [
        IconButton { objectName: "BestPosition"; iconName: "person-bounding-box"; text: Texts.local("BestPosition") },
        IconButton { objectName: "ScreencastHelp"; iconName: "cast"; text: Texts.local("ScreencastHelp") }
    ]

    D01_Form { id: form }
    // The line spacing of the cards' descriptions, in the font that draws them.
    FontMetrics { id: captionMetrics; font.pixelSize: Theme.fontCaption }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.topMargin: 0
        spacing: Theme.spaceL

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            Title {
                Layout.fillWidth: true
                field: form.VideoName
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
            }
            Caption {
                Layout.fillWidth: true
                field: form.CourseName
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
            }
        }

        // The cards of the modes on offer, side by side in the middle.
        Item {
            id: modeArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
                spacing: Theme.spaceL

                Repeater {
                    model: [
                        { name: "IntoSmart", state: form.SmartMode, icon: "person-video", title: Texts.local("Motion sensing"),
                          text: Texts.local("The camera follows your moves and scores every one.") },
                        { name: "IntoNormal", state: form.NomrialBtn, icon: "play-btn", title: Texts.local("Cinema mode"),
                          text: Texts.local("Just the video, without the camera.") },
                        { name: "IntoAR", state: form.ARBtn, icon: "person-video3", title: Texts.local("AR coach"),
                          text: Texts.local("The coach trains beside you in the camera picture.") }
                    ]

                    delegate: BaseButton {
                        id: mode

                        required property var modelData

                        objectName: modelData.name
                        visible: modelData.state.active
                        width: (modeArea.width - 2 * Theme.spaceL) / 3
                        height: modeArea.height
                        text: modelData.title
                        padding: Theme.spaceL

                        background: Rectangle {
                            radius: Theme.radiusL
                            color: mode.down ? Theme.surfaceRaised : Theme.surface
                            border.color: mode.activeFocus ? Theme.accent : Theme.line
                            border.width: Theme.hairline
                        }

                        contentItem: ColumnLayout {
                            spacing: Theme.spaceM

                            Item { Layout.fillHeight: true }

                            Rectangle {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: 2 * Theme.iconL
                                implicitHeight: 2 * Theme.iconL
                                radius: width / 2
                                color: Theme.accentSoft

                                Icon {
                                    anchors.centerIn: parent
                                    name: mode.modelData.icon
                                    color: Theme.accentText
                                    size: Theme.iconL
                                }
                            }

                            Heading {
                                Layout.fillWidth: true
                                text: mode.modelData.title
                                horizontalAlignment: Text.AlignHCenter
                                maximumLineCount: 1
                            }

                            Caption {
                                // Two lines at least for every card, so that the cards line up, in the line
                                // spacing of the font that draws them.
                                Layout.fillWidth: true
                                Layout.minimumHeight: 2 * captionMetrics.lineSpacing
                                text: mode.modelData.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignTop
                                maximumLineCount: 3
                            }

                            Item { Layout.fillHeight: true }
                        }
                    }
                }
            }

            StatusView {
                anchors.centerIn: parent
                width: parent.width
                visible: !form.SmartMode.active && !form.NomrialBtn.active && !form.ARBtn.active
                status: LoadState.SuccessNotData
                emptyIcon: "camera-video-off"
                emptyText: Texts.local("This video offers no way of training.")
            }
        }
    }
}
