import QtQuick
import Korvato.Devscenes
import Korvato.Platform

// The framework starts with the test procedure, which says when the resources are ready.
DevSceneFramework {
    entrance: TestProcedureMypage {}
    canvasObjects: DevScenePanel {
        title: "TestProcedureMypage"
        hint: Texts.local("Initialises the resources and logs a line when they are ready.")
    }
}
