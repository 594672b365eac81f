import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Man or woman, as two cards side by side.
RowLayout {
    id: choice

    required property SelectSex sex

    Layout.fillWidth: true
    spacing: Theme.spaceM

    ChoiceCard {
        objectName: "man"
        Layout.preferredWidth: 1
        chosen: choice.sex.man.isOn
        text: Texts.local("man")
        onClicked: choice.sex.man.isOn = true

        Heading { text: Texts.local("man"); color: choice.sex.manColor }
    }

    ChoiceCard {
        objectName: "woman"
        Layout.preferredWidth: 1
        chosen: choice.sex.woman.isOn
        text: Texts.local("woman")
        onClicked: choice.sex.woman.isOn = true

        Heading { text: Texts.local("woman"); color: choice.sex.womanColor }
    }
}
