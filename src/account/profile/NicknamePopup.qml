import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "person"
    title: Texts.local("Nickname")
    save: pop.SaveBtn

    InputFieldPop { id: pop }

    InputField {
        Layout.fillWidth: true
        field: pop.Nickname
        placeholderText: Texts.local("Enter a nickname")
    }
}
