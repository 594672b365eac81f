pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Buying one product: its name and amount, the payment channels with one selected, and pay.
Dialog {
    id: popup

    hideOnBack: true
    iconName: "bag-check"
    title: rules.TitleText.text
    buttons: [
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules.backBtn
            text: Texts.local("Cancel")
        },
        PrimaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            field: rules.PayButton
            text: Texts.local("Pay")
        }
    ]

    PaymentPop { id: rules }
    PayToggleGroup {}

    DialogText { field: rules.PriceText }

    Repeater {
        model: rules.channels

        delegate: ListRow {
            id: channel

            required property var modelData
            required property int index

            Layout.fillWidth: true
            objectName: "PayChannel" + index
            text: modelData.name
            picture: modelData.picture
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: index === rules.selectedIndex
            onClicked: rules.selectRow(index)
            trailing: Icon {
                name: channel.index === rules.selectedIndex ? "check-circle-fill" : "circle"
                color: channel.index === rules.selectedIndex ? Theme.accent : Theme.textMuted
                size: Theme.iconM
            }
        }
    }
}
