import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// The demo's stand-in for a payment app. Label 0 says that it is simulated, label 1 is the amount.
Dialog {
    id: popup

    hideOnBack: false
    iconName: "wallet2"
    titleField: popup.label(0)
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: "WalletCancel"
            field: popup.button(0)
            text: Texts.local("Cancel")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: "WalletApprove"
            field: popup.button(1)
            text: Texts.local("Approve")
            onClicked: popup.hide()
        }
    ]

    DialogText { text: Texts.local("This payment is simulated. No money moves.") }

    DialogText { field: popup.label(1) }
}
