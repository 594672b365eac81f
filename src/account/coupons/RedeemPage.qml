import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A redeem code in, and send.
Page {
    title: Texts.local("Redeem code")

    E03_1_InputCoupon { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        InputField {
            Layout.fillWidth: true
            field: form.inputCoupon
            iconName: "ticket-perforated"
            placeholderText: Texts.local("Enter the redeem code")
        }

        PrimaryButton { Layout.fillWidth: true; field: form.nextPage; text: Texts.local("Redeem") }
    }
}
