import QtQuick
import Korvato.App
import Korvato.Games

// The launcher's menu, over the framework's camera and poses.
FrameworkRoot {
    canvasObjects: LauncherMenuView {}
}
