import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// The framework starts with the test procedure, which opens the settings page.
DevSceneFramework {
    entrance: TestProcedureMyMessage {}
    canvasObjects: DevScenePanel {
        title: "TestProcedureMyMessage"
        hint: Texts.local("Initialises the resources, logs the system's parts not to move as JSON and opens the settings page.")
    }
}
