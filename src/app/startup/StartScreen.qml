import QtQuick
import Korvato.App
import Korvato.Ui

// The start picture, whole, on the app's ground.
Page {
    canGoBack: false

    UIView_StartScreen { id: form }

    Picture {
        anchors.fill: parent
        field: form.img
        crop: false
    }
}
