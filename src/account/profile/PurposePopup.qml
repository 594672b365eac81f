import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "bullseye"
    title: Texts.local("Training purposes")
    save: pop.SaveBtn

    SportPurposeUIComp { id: list }
    SportPurposePop { id: pop }

    PurposeRows { list: list }
}
