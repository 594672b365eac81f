import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Loading, empty and failed"

    UIViewForm {}

    ScrollColumn {
        anchors.fill: parent

        Card { StatusView { Layout.fillWidth: true; status: LoadState.Loading } }
        Card { StatusView { Layout.fillWidth: true; status: LoadState.SuccessNotData } }
        Card { StatusView { Layout.fillWidth: true; status: LoadState.Fail; retryName: "Retry" } }
    }
}
