import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The first step of a change of the login number: a code to the present number.
Sheet {
    id: sheet

    title: Texts.local("Change phone number")

    AccountAndSecurity_ChildForm { id: child }

    Body {
        Layout.fillWidth: true
        color: Theme.textSecondary
        text: Texts.local("A verification code will be sent to your current number")
    }

    Headline {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceS
        field: child.PhoneText
    }

    PrimaryButton {
        Layout.fillWidth: true
        field: child.ChangePhoneBtn
        text: Texts.local("Get verification code")
    }

    SecondaryButton {
        Layout.fillWidth: true
        field: child.CancelBtn
        text: Texts.local("Cancel")
    }
}
