import QtQuick
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The settings: the account and its data, the purchases, the language and the about pages.
Page {
    title: Texts.local("Settings")

    SettingHomeForm { id: form }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow {
                field: form.MyInfoBtn
                iconName: "person-vcard"
                text: Texts.local("Personal information")
            }
            ListRow {
                field: form.NewEvaluationBtn
                iconName: "clipboard-check"
                text: Texts.local("Fitness questionnaire")
                subtitle: Texts.local("Answer again to get new suggestions")
            }
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow {
                field: form.MembersBtn
                iconName: "gem"
                text: Texts.local("Membership")
            }
            ListRow {
                field: form.CardVoucherPackage
                iconName: "ticket-perforated"
                text: Texts.local("Coupons")
            }
            ListRow {
                objectName: "UserOrderInfo"
                iconName: "receipt"
                text: Texts.local("Order records")
            }
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow {
                field: form.LanguageListBtn
                iconName: "translate"
                text: Texts.local("Language")
                value: form.LanguageName.text
            }
            ListRow {
                field: form.About
                iconName: "info-circle"
                text: Texts.local("About and help")
            }
        }
    }
}
