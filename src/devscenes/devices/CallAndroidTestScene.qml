import QtQuick
import QtQuick.Layouts
import Korvato.Device
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Six calls of the host, each answer shown below them.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "CallAndroidTest"
        hint: Texts.local("Each button asks the host for a settings page or a fact about the device.")

        // The host addresses its answers to this object.
        Item { CallAndroidSetting {} }

        CallAndroidTest { id: calls }

        Column {
            width: parent.width
            spacing: Theme.spaceS

            SecondaryButton { width: parent.width; field: calls.btn; text: Texts.local("Open the screen casting settings") }
            SecondaryButton { width: parent.width; field: calls.btn2; text: Texts.local("Open the Bluetooth settings") }
            SecondaryButton { width: parent.width; field: calls.btn3; text: Texts.local("Device brand") }
            SecondaryButton { width: parent.width; field: calls.btn4; text: Texts.local("System language") }
            SecondaryButton { width: parent.width; field: calls.btn5; text: Texts.local("Device model") }
            SecondaryButton { width: parent.width; field: calls.btn6; text: Texts.local("System version") }

            Card {
                width: parent.width

                Caption {
                    Layout.fillWidth: true
                    text: Texts.local("Answer")
                    color: Theme.textSecondary
                }
                Body {
                    field: calls.text
                    Layout.fillWidth: true
                    text: calls.text.text !== "" ? calls.text.text : "—"
                }
            }
        }
    }
}
