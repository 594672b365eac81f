import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "geo-alt"
    title: Texts.local("Area")
    save: pop.SaveBtn

    SelectAreaPop { id: pop }

    CityPicker { Layout.fillWidth: true; picker: pop.picker }
}
