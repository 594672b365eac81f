import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The feedback has arrived.
Page {
    title: Texts.local("Feedback")

    E04_1_1_1FeedbackOK { id: form }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceL

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceXL
            name: "check-circle"
            color: Theme.accentText
            size: 160
        }

        Headline {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Texts.local("Thank you for your feedback")
        }

        Body {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            text: Texts.local("We will look into it and reply in your messages.")
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceL
            field: form.DoneBtn
            text: Texts.local("Done")
        }
    }
}
