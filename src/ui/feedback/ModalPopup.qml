import QtQuick
import Korvato.Platform
import Korvato.Ui

// A pop-up that dims the page. If the back key hides it, so does a click beside it.
UIPopup {
    id: popup

    hideOnBack: true
    animationSeconds: Theme.popupSeconds

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: popup.progress

        InputShield {
            onClicked: {
                if (popup.hideOnBack)
                    popup.hide()
            }
        }
    }

    // A second click must not reach a button while the pop-up fades.
    InputShield {
        z: 1
        visible: !popup.shown
    }
}
