import QtQuick
import Korvato.Backend
import Korvato.Motion
import Korvato.Shell
import Korvato.Training

// What the start, login and main scenes all carry: the shell's framework, the user data, the videos and the poses.
// Each scene adds its own components, which start after these.
SceneFramework {
    UserDataConfigComponent {}
    VideoManager {}
    PoseControlComponent {
        sceneDirector: poseRig.director
        camScreenController: poseRig.controller
    }

    PoseRig { id: poseRig }
}
