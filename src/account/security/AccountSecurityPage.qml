import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The account and its security: the login number with the way to change it, the cancellation and the logout.
Page {
    title: Texts.local("Account and security")

    AccountAndSecurityForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        Card {
            padding: Theme.spaceXS

            ListRow {
                field: form.ChangePhoneBtn
                iconName: "phone"
                text: Texts.local("Phone number")
                value: form.PhoneText.text
            }

            Divider { Layout.fillWidth: true }

            ListRow {
                field: form.LogoutBtn
                iconName: "person-x"
                text: Texts.local("Cancel account")
                subtitle: Texts.local("Delete the account and everything in it")
            }
        }

        SecondaryButton {
            Layout.fillWidth: true
            field: form.QuitBtn
            text: Texts.local("Log out")
        }
    }
}
