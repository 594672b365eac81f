pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A text field and the on-screen keyboards that the system can offer for it: one button for each kind, and one that
// steps through the kinds.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "ExampleClass"
        hint: Texts.local("Each button asks the system for its on-screen keyboard of that kind, for the text field.")

        ExampleClass {
            id: example

            field: input
        }
        KeyType {
            id: keyType

            inputField: keyTypeField
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            InputField {
                id: input

                field: example.stringToEdit
                width: parent.width
            }
            Grid {
                id: keyboards

                columns: 2
                spacing: Theme.spaceS
                width: parent.width

                Repeater {
                    model: example.keyboards

                    SecondaryButton {
                        required property int index
                        required property string modelData

                        objectName: "KeyboardButton"
                        compact: true
                        text: Texts.local(modelData)
                        width: (keyboards.width - keyboards.spacing) / 2
                        onClicked: example.Open(index)
                    }
                }
            }
            Body {
                objectName: "KeyboardAnswer"
                visible: example.opened !== ""
                text: example.keyboardShown
                      ? Texts.local("%1: the system shows its on-screen keyboard.").arg(Texts.local(example.opened))
                      : Texts.local("%1: this system has no on-screen keyboard, so the field takes what the keyboard types.").arg(Texts.local(example.opened))
                color: Theme.textSecondary
                width: parent.width
            }

            Divider { width: parent.width }

            Heading {
                text: "KeyType"
                width: parent.width
            }
            InputField {
                id: keyTypeField

                objectName: "KeyTypeField"
                width: parent.width
            }
            Row {
                spacing: Theme.spaceM

                SecondaryButton {
                    objectName: "KeyTypeNext"
                    compact: true
                    text: Texts.local("Next keyboard")
                    onClicked: keyType.Next()
                }
                Body {
                    objectName: "KeyTypeName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.local(keyType.typeName)
                }
            }
        }
    }
}
