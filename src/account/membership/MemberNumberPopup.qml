import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A course of limited plays: what the limit means, smart training, membership, and starting anyway when allowed.
Dialog {
    id: popup

    iconName: "stopwatch"
    title: Texts.local("Limited plays")
    buttons: [
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXS

            PrimaryButton {
                Layout.fillWidth: true
                field: rules._goToBuyMemberBtn
                text: Texts.local("Become a member")
                onClicked: popup.hide()
            }
            SecondaryButton {
                Layout.fillWidth: true
                field: rules._startPlayBtn
                text: Texts.local("Start anyway")
                onClicked: popup.hide()
            }
            TextButton {
                Layout.fillWidth: true
                field: rules._whatSmartBtn
                text: Texts.local("WhatIsSmartTraining")
                onClicked: popup.hide()
            }
        }
    ]

    MemberNumberPop { id: rules }

    DialogText {
        textFormat: Text.StyledText
        text: rules._msgText.text
    }
}
