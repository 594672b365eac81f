import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The settings over a running training: the concise display and the size of the training picture.
Page {
    id: page

    showHeader: false
    canGoBack: false
    color: Theme.clear

    D02_2_Form { id: form }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(parent.width * 0.4, 760)
        color: Theme.background

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pageMargin
            spacing: Theme.spaceL

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                IconButton {
                    field: form.backBtn
                    iconName: "x-lg"
                    text: Texts.local("Close")
                }
                Title {
                    Layout.fillWidth: true
                    text: Texts.local("Training settings")
                }
            }

            ListRow {
                Layout.fillWidth: true
                text: Texts.local("Concise mode")
                subtitle: Texts.local("Shows only the video and your picture")
                trailing: Switch { field: form.conciseToggle; text: Texts.local("Concise mode") }
            }

            Caption {
                Layout.fillWidth: true
                text: Texts.local("Screen size")
                color: Theme.textSecondary
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                SizeChoice {
                    field: form._bigSizeToggle
                    text: Texts.local("Maximum screen")
                    glyph: "layout-split"
                }
                SizeChoice {
                    field: form._smallSizeToggle
                    text: Texts.local("Default screen")
                    glyph: "pip"
                }
            }

            Item { Layout.fillHeight: true }
        }
    }

    component SizeChoice: BaseToggle {
        id: choice

        property string glyph

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        autoExclusive: true

        background: Rectangle {
            implicitHeight: 2.6 * Theme.iconL
            radius: Theme.radiusM
            color: choice.down ? Theme.surfaceRaised : Theme.surface
            border.color: choice.checked ? Theme.accent : Theme.line
            border.width: choice.checked ? Theme.stroke : Theme.hairline
        }

        contentItem: ColumnLayout {
            spacing: Theme.spaceS

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: choice.glyph
                color: choice.checked ? Theme.accentText : Theme.text
                size: Theme.iconL
            }
            Body {
                Layout.fillWidth: true
                text: choice.text
                color: choice.checked ? Theme.accentText : Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
