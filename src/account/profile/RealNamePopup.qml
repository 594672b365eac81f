import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "person-vcard"
    title: Texts.local("Full name")
    save: pop.SaveBtn

    RealNameInputField { id: pop }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        InputField {
            Layout.fillWidth: true
            field: pop.Realname
            placeholderText: Texts.local("Enter your full name")
        }

        IconButton {
            field: pop.deleteBtn
            iconName: "x-circle"
            iconColor: Theme.textSecondary
            text: Texts.local("Clear")
        }
    }

    DialogText { text: Texts.local("Chinese characters only, at most 10") }
}
