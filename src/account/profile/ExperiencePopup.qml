import QtQuick
import Korvato.Account
import Korvato.Platform

EditPopup {
    iconName: "award"
    title: Texts.local("Sports experience")
    save: pop.SaveBtn

    ExperienceSportsUIComp { id: list }
    ExperienceSportsPop { id: pop }

    ChoiceRows { list: list; name: "Experience" }
}
