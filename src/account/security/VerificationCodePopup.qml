import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The SMS code of the account's own steps: where it went, the code, the resend after its wait, and the check.
Dialog {
    id: popup

    iconName: "shield-lock"
    title: Texts.local("Enter the verification code")

    VerificationCodePop { id: pop }

    // The code is what the pop-up asks for: the cursor is in it as it opens.
    onShownChanged: if (shown) code.takeFocus()

    DialogText { text: pop.TipText.text }

    CodeField {
        id: code

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceS
        field: pop.CodeInput
        accessibleName: Texts.local("Verification code")
        // The box of a digit, narrower for the six of this code than for the login's four.
        scale: Math.min(1, (popup.width > popup.height ? 1000 : 820) / implicitWidth)
        Layout.preferredWidth: implicitWidth * scale
        Layout.preferredHeight: implicitHeight * scale
    }

    TextButton {
        Layout.alignment: Qt.AlignHCenter
        field: pop.ReSendCodeBtn
        iconName: "arrow-clockwise"
        text: pop.ReSendCodeText.text
    }

    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: pop.BackBtn
            text: Texts.local("Cancel")
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: pop.OkBtn
            text: Texts.local("Confirm")
        }
    ]
}
