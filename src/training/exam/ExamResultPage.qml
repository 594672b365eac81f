pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The outcome of an exam: its name, the score, the level and dan reached, and the way back to the partner's page.
Page {
    id: page

    // On its side, after the exam, the page is compact enough to show the way back without scrolling.
    readonly property bool wide: width > height
    readonly property real pictureSize: wide ? 140 : 220

    title: form.TitleTxt.text

    VantrelSettlementPage { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: page.wide ? Theme.spaceS : Theme.spaceL

        Title {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            field: form.UpTitleTxt
            wrapMode: Text.Wrap
        }

        // One picture per pass state; the form shows the one that fits.
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: page.pictureSize
            implicitHeight: page.pictureSize

            Repeater {
                model: [
                    {"icon": "trophy-fill", "tint": Theme.member},
                    {"icon": "x-circle", "tint": Theme.textMuted},
                    {"icon": "check-circle", "tint": Theme.success},
                    {"icon": "award-fill", "tint": Theme.member}
                ]
                delegate: Icon {
                    required property var modelData
                    required property int index

                    anchors.centerIn: parent
                    objectName: form.aryImage[index].objectName
                    visible: form.aryImage[index].active
                    name: modelData.icon
                    color: modelData.tint
                    size: page.pictureSize
                }
            }
        }

        Headline {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            field: form.ScoreNumTxt
            color: Theme.accentText
        }

        // The sentence's dan is set off in a dark grey, so it lies on a light ground.
        Rectangle {
            Layout.fillWidth: true
            visible: form.DanradingTxt.text !== ""
            implicitHeight: sentence.implicitHeight + 2 * Theme.spaceM
            radius: Theme.radiusM
            color: Theme.text

            Text {
                id: sentence

                objectName: form.DanradingTxt.objectName
                x: Theme.spaceM
                y: Theme.spaceM
                width: parent.width - 2 * Theme.spaceM
                horizontalAlignment: Text.AlignHCenter
                text: form.DanradingTxt.text
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
        }

        Caption {
            objectName: form.resultObj.objectName
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: form.resultObj.active
            text: Texts.local("已达标")
            color: Theme.success
            wrapMode: Text.Wrap
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: page.wide ? Theme.spaceS : Theme.spaceL
            field: form.mBtn
            text: Texts.local("返回测评页")
        }
    }
}
