import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "award"
    title: Texts.local("Sports experience")
    save: pop.SaveBtn

    ExperienceSportsUIComp { id: list }
    ExperienceSportsPop { id: pop }

    ChoiceRows { list: list; name: "Experience" }
}
