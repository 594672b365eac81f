import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

EditPopup {
    iconName: "calendar-heart"
    title: Texts.local("Birthday")
    save: pop.SaveBtn

    SelectBirthdayPop { id: pop }

    DatePicker { Layout.fillWidth: true; picker: pop.picker }
}
