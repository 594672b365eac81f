import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Holds a login token from the user's settings, and says only whether one is set.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "TestSetHeader"
        hint: Texts.local("Holds the login token of the setting TestSetHeaderToken. The token itself is never shown.")

        TestSetHeader { id: header }

        Body {
            field: header.tokenState
            width: parent.width
        }
    }
}
