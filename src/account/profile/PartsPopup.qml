import QtQuick
import Korvato.Account
import Korvato.Platform

EditPopup {
    iconName: "bandaid"
    title: Texts.local("Parts not to strain")
    save: pop.SaveBtn

    DontMovePartsUIComp { id: list }
    DontMovePartsPop { id: pop }

    ChoiceRows { list: list; name: "Part" }
}
