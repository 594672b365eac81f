import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The avatar and the personal data, each row opening the pop-up that changes it.
Page {
    title: Texts.local("Personal data")

    MyInfoPersonalDataForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceXS

        ListRow {
            field: form.ChangeIconBtn
            text: Texts.local("Avatar")
            trailing: [
                Picture {
                    objectName: "IconImage"
                    width: Theme.iconL + Theme.spaceM
                    height: width
                    radius: width / 2
                    color: Theme.surfaceRaised
                    field: form.IconImage
                },
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-right"
                    color: Theme.textMuted
                    size: Theme.iconS
                }
            ]
        }
        ProfileRow {
            field: form.NicknameBtn
            text: Texts.local("Nickname")
            valueName: "NickNameText"
            valueText: form.NickNameText.text
        }
        ProfileRow { field: form.SexBtn; text: Texts.local("Sex"); valueName: "SexText"; valueText: form.SexText.text }
        ProfileRow {
            field: form.BirthDayBtn
            text: Texts.local("Birthday")
            valueName: "BirthDayText"
            valueText: form.BirthDayText.text
        }
        ProfileRow { field: form.AreaBtn; text: Texts.local("Area"); valueName: "AreaText"; valueText: form.AreaText.text }
        ProfileRow {
            field: form.RealNameBtn
            visible: form.realNameObj.active
            text: Texts.local("Full name")
            valueName: "RealNameText"
            valueText: form.RealNameText.text
        }

        StatusView {
            Layout.fillWidth: true
            visible: failed
            field: form.ProfileState
            retryField: form.RetryProfile
            failedText: Texts.local("Your profile could not be loaded")
        }
    }
}
