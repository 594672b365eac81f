import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The personal-information menu.
Page {
    title: Texts.local("Personal information")

    MyInfoForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceXS

        ListRow { field: form.PersonalData; iconName: "person"; text: Texts.local("Personal data") }
        ListRow { field: form.AccountAndSecurity; iconName: "shield-lock"; text: Texts.local("Account and security") }
        ListRow { field: form.HealthData; iconName: "activity"; text: Texts.local("Health data") }
        ListRow { field: form.MovementInformation; iconName: "bicycle"; text: Texts.local("Sport preferences") }
        ListRow { field: form.HeartRateBelt; iconName: "heart-pulse"; text: Texts.local("Heart-rate belt") }
        ListRow {
            field: form.IntelligentCourseScreenSetting
            iconName: "aspect-ratio"
            text: Texts.local("Smart course screen")
        }
    }
}
