import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Casting needs the phone-state permission; after a refusal only the system settings can grant it.
Dialog {
    id: popup

    iconName: "cast"
    title: Texts.local("Cast to a screen")
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules._CancelBtn
            text: Texts.local("Cancel")
            onClicked: popup.hide()
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules._confirmBtn
            text: Texts.local("Allow")
            onClicked: popup.hide()
        }
    ]

    MemberNumberPop_Call { id: rules }

    DialogText {
        text: rules.title.text !== "" ? rules.title.text
                                      : Texts.local("Casting needs access to the phone state, so that sound plays on the screen.")
    }
}
