import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The cancellation of the account: what it means, and a code to the login number before it is done.
Page {
    title: Texts.local("Cancel account")

    LogoutForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceL
            name: "exclamation-triangle"
            color: Theme.accentText
            size: 160
        }

        Headline {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Texts.local("Cancel this account?")
        }

        Card {
            Body {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Texts.local("Once the account is cancelled, its profile, training records, membership and coupons can no longer be used, and the number can sign up anew.")
            }
        }

        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Texts.local("A verification code will be sent to your current number") + " " + form.PhoneText.text
            wrapMode: Text.Wrap
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            field: form.LogoutBtn
            text: Texts.local("Get verification code")
        }
    }
}
