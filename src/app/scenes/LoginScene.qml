import QtQuick
import Korvato.Account
import Korvato.App

FrameworkRoot {
    entrance: LoginProcedure {}

    CheckToken {}
    // Where the login pages find where the installation came from.
    Item {
        objectName: "InstallSdk"

        InstallSdk {}
    }
}
