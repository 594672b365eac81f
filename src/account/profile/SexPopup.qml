import QtQuick
import Korvato.Account
import Korvato.Platform

EditPopup {
    iconName: "gender-ambiguous"
    title: Texts.local("Sex")
    save: pop.SaveBtn

    SelectSex { id: sex }
    SelectSexPop { id: pop }

    SexChoice { sex: sex }
}
