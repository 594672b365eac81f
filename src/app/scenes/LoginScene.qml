import QtQuick
import Korvato.Account
import Korvato.App

FrameworkRoot {
    // Where the login pages find where the installation came from.
    Item {
        objectName: "InstallSdk"

        InstallSdk {}
    }
}
