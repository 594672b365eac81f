pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The pause panel: go on, leave, or move to a neighbouring video, by button or, where the page watches the camera, by
// holding a pose. Each pose shows its picture and fills as it is held.
Rectangle {
    id: panel

    required property TrainingForm form
    /// The holds, in the order continue, quit, previous, next; none where the page has no camera.
    property var holds: []
    default property alias extra: aside.data

    visible: form.PauseUI.active
    color: Theme.scrimStrong

    // Swallows the touches meant for the video below.
    MouseArea { anchors.fill: parent }

    // Beside the choices, what the page adds: the user's skeleton on the motion-sensing page.
    Item {
        id: aside

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXL
        anchors.verticalCenter: parent.verticalCenter
        width: children.length > 0 ? 300 : 0
        height: 400
    }

    Item {
        anchors.fill: parent
        anchors.margins: Theme.spaceXL
        anchors.rightMargin: Theme.spaceXL + (aside.width > 0 ? aside.width + Theme.spaceL : 0)

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spaceL

            Item { Layout.fillHeight: true }

            Headline {
                Layout.fillWidth: true
                text: Texts.local("Paused")
                horizontalAlignment: Text.AlignHCenter
            }

            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columns: 4
                columnSpacing: Theme.spaceS
                rowSpacing: Theme.spaceS

                Repeater {
                    model: [
                        { name: "ContinueCourse", icon: "play-fill", text: Texts.local("Continue"), pose: "arms-up" },
                        { name: "QuitCourse", icon: "box-arrow-left", text: Texts.local("Quit"), pose: "hands-on-hips" },
                        { name: "LastVideo", icon: "skip-start-fill", text: Texts.local("Previous video"), pose: "left-arm-out" },
                        { name: "NextVideo", icon: "skip-end-fill", text: Texts.local("Next video"), pose: "right-arm-out" }
                    ]

                    delegate: ColumnLayout {
                        id: choice

                        required property var modelData
                        required property int index
                        readonly property var hold: panel.holds[index] ?? null

                        spacing: Theme.spaceS

                        // The pose to hold, filling from below as it is held.
                        Item {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 2.2 * Theme.iconL
                            Layout.preferredHeight: Layout.preferredWidth
                            visible: choice.hold !== null

                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radiusL
                                color: Theme.surface
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: parent.height * (choice.hold?.fillAmount ?? 0)
                                radius: Theme.radiusL
                                color: Theme.accentSoft
                            }
                            Image {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceS
                                source: "qrc:/qt/qml/Korvato/Training/poses/" + choice.modelData.pose + ".png"
                                fillMode: Image.PreserveAspectFit
                                sourceSize.height: 480
                            }
                        }

                        PrimaryButton {
                            readonly property bool available: choice.modelData.name === "LastVideo"
                                ? panel.form.LastVideoAvailable.active
                                : choice.modelData.name !== "NextVideo" || panel.form.NextVideoAvailable.active

                            Layout.alignment: Qt.AlignHCenter
                            Layout.minimumWidth: 2.4 * Theme.iconL
                            compact: true
                            objectName: choice.modelData.name
                            text: choice.modelData.text
                            iconName: choice.modelData.icon
                            // A neighbour that the course lacks looks unavailable; a press still says so.
                            color: available ? Theme.accent : Theme.muted
                            opacity: available ? 1 : Theme.disabledOpacity
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                visible: panel.holds.length > 0
                text: Texts.local("Or hold a pose for three seconds")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
            }

            Item { Layout.fillHeight: true }
        }
    }
}
