import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "gender-ambiguous"
    title: Texts.local("Sex")
    save: pop.SaveBtn

    SelectSex { id: sex }
    SelectSexPop { id: pop }

    SexChoice { sex: sex }
}
