import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The code page: the code sent by SMS, the wait before another, and the login.
Page {
    id: page

    A05_GetVerificationCode {
        id: form

        maxInput: maxInput
    }

    VerificationCodeCountdown {}

    // Before the submission, which disables the button while it logs in.
    CheckInput {
        inputField: form.VerificationCode
        button: form.loginButton
    }

    A05_IsMaxInput {
        id: maxInput

        input: form.VerificationCode
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        Headline {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceM
            text: Texts.local("Enter the verification code")
        }

        Flow {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceL

            Body {
                color: Theme.textSecondary
                text: Texts.local("Code sent to")
                wrapMode: Text.NoWrap
            }

            Body {
                field: form.phoneNumber
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }

        CodeField {
            Layout.alignment: Qt.AlignHCenter
            field: form.VerificationCode
            accessibleName: Texts.local("Verification code")
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.compactHeight

            Caption {
                objectName: "countdownParent"
                anchors.centerIn: parent
                visible: form.countdownParent.active
                text: Texts.local("Resend in %1 s").arg(form.countdownNumber.text)
            }

            TextButton {
                anchors.centerIn: parent
                field: form.restartButton
                iconName: "arrow-clockwise"
                text: Texts.local("Resend code")
            }
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            field: form.loginButton
            busy: form.LodingImage.active
            text: Texts.local("Log in")
        }

        TextButton {
            Layout.alignment: Qt.AlignHCenter
            field: form.NotVerificationCodeButton
            iconName: "question-circle"
            text: form.NotVerificationCodeText.text
            textColor: Theme.textSecondary
        }
    }
}
