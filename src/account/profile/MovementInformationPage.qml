import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The training preferences: experience, purposes and the body parts to spare.
Page {
    title: Texts.local("Sport preferences")

    MovementInformationForm { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceXS

        ProfileRow {
            field: form.ExperienceSportsBtn
            iconName: "award"
            text: Texts.local("Sports experience")
            valueName: "ExperienceSportsText"
            valueText: form.ExperienceSportsText.text
        }
        ProfileRow {
            field: form.TrainingPurposeBtn
            iconName: "bullseye"
            text: Texts.local("Training purposes")
            valueName: "TrainingPurposeText"
            valueText: form.TrainingPurposeText.text
        }
        ProfileRow {
            field: form.DontMovePartsBtn
            iconName: "bandaid"
            text: Texts.local("Parts not to strain")
            valueName: "DontMovePartsText"
            valueText: form.DontMovePartsText.text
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
