import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// Auto-renewal: no plan here renews by itself.
Page {
    title: Texts.local("Auto-renewal")

    E01_1_Payment {}

    ScrollColumn {
        anchors.fill: parent

        Body { Layout.fillWidth: true; text: Texts.local("No plan renews by itself.") }
    }
}
