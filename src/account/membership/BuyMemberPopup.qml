import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Members only. The opener sets what the two buttons do.
Dialog {
    id: popup

    iconName: "gem"
    title: Texts.local("Members only")
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(0)
            text: Texts.local("Cancel")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: popup.button(1)
            text: Texts.local("Become a member")
            onClicked: popup.hide()
        }
    ]

    BuyMemberPop { id: rules }

    DialogText { field: rules.Message }
}
