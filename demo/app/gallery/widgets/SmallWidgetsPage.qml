pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Backend
import Korvato.Device
import Korvato.Shell
import Korvato.Ui

Page {
    id: page

    title: "Small widgets"

    component PeriodButton: BaseButton {
        id: period

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.compactHeight

        contentItem: Body {
            text: period.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: period.down ? Theme.textSecondary : Theme.text
        }

        Rectangle {
            objectName: "Rect"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.stroke
            color: Theme.accent
        }
    }

    GallerySmallWidgetsForm { id: form }
    ToggleSelected {}

    ScrollColumn {
        anchors.fill: parent

        Specimen {
            title: "Countdown rings"

            RowLayout {
                spacing: Theme.spaceM

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: Theme.spaceS

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 240
                        implicitHeight: 240

                        CountdownRing {
                            id: calibration

                            objectName: "CalibrationRing"
                            anchors.fill: parent
                            // The calibration's own ring: it records a calibration that ran out of time.
                            bar.calibrationForm: form
                        }

                        // The ring's place while it is hidden.
                        Rectangle {
                            anchors.fill: parent
                            visible: !calibration.visible
                            radius: width / 2
                            color: Theme.clear
                            border.color: Theme.sunken
                            border.width: 3 * Theme.stroke

                            Title { anchors.centerIn: parent; text: "60 s"; color: Theme.textMuted }
                        }
                    }

                    Caption { objectName: "CalibrationState"; Layout.fillWidth: true; field: form.Calibration; horizontalAlignment: Text.AlignHCenter }

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.spaceXS

                        SecondaryButton { objectName: "StartCalibration"; compact: true; text: "Calibrate" }
                        SecondaryButton { objectName: "StopCalibration"; compact: true; text: "Stop" }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: Theme.spaceS

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 240
                        implicitHeight: 240

                        CountdownRing {
                            id: nextCourse

                            objectName: "NextCourseRing"
                            anchors.fill: parent
                            tint: Theme.success
                        }

                        // The ring's place while it is hidden.
                        Rectangle {
                            anchors.fill: parent
                            visible: !nextCourse.visible
                            radius: width / 2
                            color: Theme.clear
                            border.color: Theme.sunken
                            border.width: 3 * Theme.stroke

                            Title { anchors.centerIn: parent; text: "15 s"; color: Theme.textMuted }
                        }
                    }

                    Caption { objectName: "NextCourseState"; Layout.fillWidth: true; field: form.NextCourse; horizontalAlignment: Text.AlignHCenter }

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.spaceXS

                        SecondaryButton { objectName: "StartNextCourse"; compact: true; text: "Next" }
                        SecondaryButton { objectName: "SkipNextCourse"; compact: true; text: "Skip" }
                    }
                }
            }
        }

        Specimen {
            title: "Switch and plans"

            RowLayout {
                spacing: Theme.spaceS

                Body { Layout.fillWidth: true; text: "Training reminders" }

                BaseToggle {
                    id: reminders

                    field: form.Reminders
                    text: "Training reminders"
                    implicitWidth: 150
                    implicitHeight: 84

                    ToggleSwitch {
                        bg: ground
                        checkMark: knob
                        disableBgColor: Theme.muted
                        enableBgColor: Theme.accent
                        disableCheckMarkColor: Theme.textMuted
                        enableCheckMarkColor: Theme.text
                        disableCheckMarkPosition: Qt.vector3d(-33, 0, 0)
                        enableCheckMarkPosition: Qt.vector3d(33, 0, 0)
                        ease: Easing.OutCubic
                    }

                    Rectangle {
                        id: ground

                        anchors.fill: parent
                        radius: height / 2

                        Rectangle {
                            id: knob

                            width: 64
                            height: 64
                            radius: height / 2
                            scale: reminders.down ? 0.9 : 1
                        }
                    }
                }
            }

            RowLayout {
                spacing: Theme.spaceS

                Body { Layout.fillWidth: true; text: "Heart-rate zones"; color: Theme.textMuted }

                BaseToggle {
                    field: form.Zones
                    text: "Heart-rate zones, which need a belt"
                    implicitWidth: 150
                    implicitHeight: 84

                    Rectangle {
                        id: zonesGround

                        anchors.fill: parent
                        radius: height / 2

                        Rectangle { id: zonesKnob; width: 64; height: 64; radius: height / 2 }
                    }

                    ToggleSwitch {
                        bg: zonesGround
                        checkMark: zonesKnob
                        disableBgColor: Theme.muted
                        disableCheckMarkColor: Theme.textMuted
                        disableCheckMarkPosition: Qt.vector3d(-33, 0, 0)
                    }
                }
            }

            RowLayout {
                spacing: Theme.spaceXS

                Repeater {
                    model: [form.Monthly, form.Quarterly, form.Yearly]

                    BaseToggle {
                        id: plan

                        required property var modelData

                        Layout.fillWidth: true
                        field: modelData
                        text: modelData.objectName
                        implicitHeight: Theme.controlHeight

                        background: Rectangle {
                            radius: Theme.radiusM
                            color: plan.checked ? Theme.accentSoft : plan.down ? Theme.pressed : Theme.sunken
                            border.color: plan.checked ? Theme.accent : Theme.surfaceRaised
                            border.width: plan.checked ? Theme.stroke : Theme.hairline
                        }

                        contentItem: Body {
                            text: plan.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.bold: true
                            maximumLineCount: 1

                            ChangeToggleTextColor {
                                _toggle: plan.field
                                selectColor: Theme.accentText
                                normalColor: Theme.textSecondary
                            }
                        }
                    }
                }
            }

            Caption { objectName: "ChosenPlan"; field: form.ChosenPlan }
        }

        Specimen {
            title: "Highlight and bring to front"

            RowLayout {
                spacing: 0

                ButtonChangeColor { buttons: [day, week, month] }

                PeriodButton { id: day; objectName: "PeriodDay"; text: "Day" }
                PeriodButton { id: week; objectName: "PeriodWeek"; text: "Week" }
                PeriodButton { id: month; objectName: "PeriodMonth"; text: "Month" }
            }

            Item {
                id: stack

                Layout.fillWidth: true
                implicitHeight: 300

                CleckDownLower {
                    CleckDownLowerEntry { button: firstButton; parentElement: first }
                    CleckDownLowerEntry { button: secondButton; parentElement: second }
                }

                Rectangle {
                    id: first

                    width: stack.width * 0.6
                    height: 240
                    radius: Theme.radiusM
                    color: Theme.surfaceRaised

                    BaseButton {
                        id: firstButton

                        objectName: "FirstCard"
                        anchors.fill: parent
                        text: "Warm-up card"

                        padding: Theme.spaceM

                        contentItem: Body { text: firstButton.text; verticalAlignment: Text.AlignTop }
                    }
                }

                Rectangle {
                    id: second

                    x: stack.width * 0.4
                    y: 60
                    width: stack.width * 0.6
                    height: 240
                    radius: Theme.radiusM
                    color: Theme.muted

                    BaseButton {
                        id: secondButton

                        objectName: "SecondCard"
                        anchors.fill: parent
                        text: "Cool-down card"

                        padding: Theme.spaceM

                        contentItem: Body { text: secondButton.text; verticalAlignment: Text.AlignBottom; horizontalAlignment: Text.AlignRight }
                    }
                }
            }
        }

        Specimen {
            title: "Heart-rate belt"

            RowLayout {
                spacing: Theme.spaceS

                Icon { name: "heart-pulse"; color: Theme.accent }
                Title { objectName: "HeartRate"; Layout.fillWidth: true; HeartText {} }
                Icon { name: "arrow-repeat"; color: Theme.textMuted; size: Theme.iconS; RotateTween {} }
            }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                SecondaryButton { objectName: "BeltSteady"; compact: true; text: "72 bpm" }
                SecondaryButton { objectName: "BeltFast"; compact: true; text: "165 bpm" }
                SecondaryButton { objectName: "BeltBroken"; compact: true; text: "Bad reading" }
            }

            Caption { Layout.fillWidth: true; text: "0 shows after five seconds without a reading" }
        }

        Specimen {
            title: "Enter sends"

            MultiLineField {
                Layout.fillWidth: true
                field: form.Message
                placeholderText: "Message to your coach"

                InputFieldSubmit {}
            }

            Caption { objectName: "Sent"; Layout.fillWidth: true; field: form.Sent }
        }

        Specimen {
            title: "Tap anywhere, concise mode and motto"

            Rectangle {
                objectName: "TapCard"
                Layout.fillWidth: true
                implicitHeight: Theme.controlHeight
                radius: Theme.radiusM
                color: catcher.pressed ? Theme.surfaceRaised : Theme.sunken
                Accessible.role: Accessible.Button
                Accessible.name: "Tap the card"

                OnClickUI { id: catcher }

                Body {
                    objectName: "Clicks"
                    anchors.centerIn: parent
                    field: form.Clicks
                }
            }

            RowLayout {
                spacing: Theme.spaceS

                Body { Layout.fillWidth: true; text: "Concise mode" }
                Switch { field: form.ConciseMode; text: "Concise mode" }
            }

            Rectangle {
                objectName: "CoachTip"
                Layout.fillWidth: true
                implicitHeight: tip.implicitHeight + 2 * Theme.spaceS
                radius: Theme.radiusS
                color: Theme.accentSoft

                AutoSetConciseMode {}

                Caption {
                    id: tip

                    x: Theme.spaceS
                    y: Theme.spaceS
                    width: parent.width - 2 * Theme.spaceS
                    text: "Coach tip: keep your heels down in the squat. Hidden in concise mode."
                    color: Theme.accentText
                }
            }

            Body { objectName: "Motto"; Layout.fillWidth: true; font.italic: true; SetAphorisms {} }
        }

        Specimen {
            title: "Mirrored camera picture"

            RowLayout {
                spacing: Theme.spaceM

                ColumnLayout {
                    Picture { implicitWidth: 300; implicitHeight: 200; radius: Theme.radiusS; field: form.CameraPicture }
                    Caption { text: "As the camera sees it" }
                }

                ColumnLayout {
                    Picture {
                        objectName: "Mirrored"
                        implicitWidth: 300
                        implicitHeight: 200
                        radius: Theme.radiusS
                        field: form.CameraPicture

                        MirrorUserImage {}
                    }
                    Caption { text: "Mirrored for the user" }
                }
            }
        }
    }
}
