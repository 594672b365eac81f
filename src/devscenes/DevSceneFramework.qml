import QtQuick
import Korvato.Backend
import Korvato.Motion
import Korvato.Devscenes
import Korvato.Shell

// What every developer scene carries: the shell's framework with the user data, the camera and the poses. A scene
// adds its own components and lays its panel over the framework's camera.
SceneFramework {
    UserDataConfigComponent {}
    DevSceneTexts {}
    PoseControlComponent {
        sceneDirector: poseRig.director
        camScreenController: poseRig.controller
    }

    PoseRig { id: poseRig }
}
