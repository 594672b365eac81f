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

        Repeater {
            model: form.plans

            delegate: ListRow {
                required property var modelData
                required property int index

                objectName: "MemberPlan" + index
                text: modelData.total + "  " + modelData.price
                subtitle: modelData.imageText + " · " + modelData.downText
                value: index === form.selectedPlan ? "✓" : ""
                showChevron: false
                onClicked: form.selectPlan(index)
            }
        }

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            visible: form.PrivilegeImage.active
            crop: false
            field: form.PrivilegeImage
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
