pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The membership: the user's state, the plans on offer with one selected, its privileges and its buy button.
Page {
    id: page

    title: Texts.local("Membership")

    E01_Member { id: form }

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        spacing: Theme.spaceL

        Card {
            color: form.isMember ? Theme.accentSoft : Theme.surface

            Title { field: form.name }
            Body { field: form.memberText }
            Caption { field: form.membershipExpires }
        }

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(width * 2 / 3)
            Layout.maximumHeight: 560
            visible: form.PrivilegeImage.active
            radius: Theme.radiusL
            color: Theme.surface
            crop: true
            field: form.PrivilegeImage
        }

        Heading { text: Texts.local("Choose a plan") }

        Repeater {
            model: form.plans

            delegate: ChoiceCard {
                id: plan

                required property var modelData
                required property int index

                objectName: "MemberPlan" + index
                chosen: index === form.selectedPlan
                text: modelData.total + ", " + modelData.price
                onClicked: form.selectPlan(index)

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceS

                    Title { text: plan.modelData.total; Accessible.ignored: true }
                    Tag { text: plan.modelData.imageText; visible: text !== "" }
                    Item { Layout.fillWidth: true }
                }

                Headline {
                    Layout.fillWidth: true
                    text: plan.modelData.price
                    color: plan.chosen ? Theme.accentText : Theme.text
                    Accessible.ignored: true
                }

                Caption {
                    Layout.fillWidth: true
                    text: plan.modelData.downText
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow { field: form.autoRenewal; text: Texts.local("Auto-renewal") }
            ListRow { field: form.subManagerBtn; text: Texts.local("Manage subscriptions") }
            ListRow { field: form.RestorePurchasesBtn; text: Texts.local("Restore purchases") }
            ListRow { field: form.userAgreement; text: Texts.local("Membership agreement") }
        }
    }

    ColumnLayout {
        id: footer

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.pageMargin, 1320)

        PrimaryButton {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceM
            objectName: "BuyMember"
            enabled: form.buyReady
            text: form.renewalsBuyButton.text !== "" ? form.renewalsBuyButton.text : Texts.local("Open now")
        }
    }
}
