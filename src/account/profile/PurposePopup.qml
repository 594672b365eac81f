import QtQuick
import Korvato.Account
import Korvato.Platform

EditPopup {
    iconName: "bullseye"
    title: Texts.local("Training purposes")
    save: pop.SaveBtn

    SportPurposeUIComp { id: list }
    SportPurposePop { id: pop }

    PurposeRows { list: list }
}
