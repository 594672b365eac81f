import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "bandaid"
    title: Texts.local("Parts not to strain")
    save: pop.SaveBtn

    DontMovePartsUIComp { id: list }
    DontMovePartsPop { id: pop }

    ChoiceRows { list: list; name: "Part" }
}
