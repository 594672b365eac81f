import QtQuick
import Korvato.Devscenes
import Korvato.Platform

// The framework starts with the test procedure, which opens the settings page.
DevSceneFramework {
    entrance: TestProcedureMyMessage {}
    canvasObjects: DevScenePanel {
        // Under the forms, so that the page that the procedure opens shows over it.
        z: -1
        title: "TestProcedureMyMessage"
        hint: Texts.local("Initialises the resources, logs the system's parts not to move as JSON and opens the settings page.")
    }
}
