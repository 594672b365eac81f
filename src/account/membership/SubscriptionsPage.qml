import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The subscriptions: none can be taken out in this version.
Page {
    title: Texts.local("Manage subscriptions")

    E01_2_SubManager {}

    ScrollColumn {
        anchors.fill: parent

        Body { Layout.fillWidth: true; text: Texts.local("You have no subscriptions.") }
    }
}
