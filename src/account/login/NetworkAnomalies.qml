import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The network failed: a word about it, and the way back to where the user was.
Page {
    title: Texts.local("Network error")

    NetworkAnomaliesForm { id: form }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spaceL

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 3 * Theme.iconL
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: "wifi-off"
                color: Theme.accentText
                size: 1.4 * Theme.iconL
            }
        }

        Title {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Texts.local("You are offline")
        }

        Body {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: Texts.local("Check your connection, then try again.")
        }

        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 600
            Layout.topMargin: Theme.spaceM
            field: form.AnomaliesBtn
            iconName: "arrow-clockwise"
            text: Texts.local("Try again")
        }
    }
}
