pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Ui

// The sport purposes as cards of two columns, each with its picture, which turns to its check mark when chosen. A
// picture that has not come leaves the card's ground.
GridLayout {
    id: rows

    required property SportPurposeUIComp list
    property string name: "Purpose"

    Layout.fillWidth: true
    columns: 2
    columnSpacing: Theme.spaceS
    rowSpacing: Theme.spaceS

    Repeater {
        model: rows.list.names

        ChoiceCard {
            id: card

            required property int index
            required property string modelData

            objectName: rows.name
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            text: modelData
            chosen: rows.list.chosen[index] ?? false
            Accessible.role: Accessible.CheckBox
            onClicked: rows.list.toggle(index)

            Item {
                Layout.preferredWidth: Theme.iconL + Theme.spaceM
                Layout.preferredHeight: Theme.iconL + Theme.spaceM

                Picture {
                    anchors.fill: parent
                    crop: false
                    field: rows.list.background(card.index)
                }

                Picture {
                    anchors.fill: parent
                    visible: card.chosen
                    crop: false
                    field: rows.list.checkMark(card.index)
                }
            }

            Body {
                Layout.fillWidth: true
                text: card.modelData
                color: card.chosen ? Theme.accentText : Theme.text
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
        }
    }
}
