import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Hands a signed order typed in by hand to the payment plug-in and shows what it answers.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "test2333"
        hint: Texts.local("Paste a signed order and pay it with the payment plug-in. Its result text shows below.")

        // The plug-in addresses its result to this object.
        Item {
            objectName: "ALiPayMobileCall"

            ALiPayMobileCall {}
        }

        Test2333 { id: payment }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            InputField {
                width: parent.width
                field: payment.input
                iconName: "receipt"
                placeholderText: Texts.local("Signed order")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            PrimaryButton {
                width: parent.width
                field: payment.btn
                text: Texts.local("Pay")
            }
            Card {
                width: parent.width

                Caption {
                    Layout.fillWidth: true
                    text: Texts.local("Result")
                    color: Theme.textSecondary
                }
                // The plug-in's answer is long: it wraps rather than scrolling in a field.
                Body {
                    objectName: payment.input2.objectName
                    Layout.fillWidth: true
                    text: payment.input2.text !== "" ? payment.input2.text : Texts.local("No result yet")
                    wrapMode: Text.WrapAnywhere
                }
            }
        }
    }
}
