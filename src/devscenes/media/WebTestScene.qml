import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A web view over the whole screen, faded in.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "WebTest"
        hint: Texts.local("Shows a web view over the whole screen with a fade. Its link or back hides it.")

        WebTest { id: web }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Body {
                field: web.viewState
                width: parent.width
                color: Theme.textSecondary
            }
            PrimaryButton {
                width: parent.width
                field: web.showAgain
                text: Texts.local("Show the web view")
            }
        }
    }
}
