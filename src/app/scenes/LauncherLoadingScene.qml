import QtQuick
import Korvato.App
import Korvato.Games

// The launcher's loading scene: the chosen game runs over it, on its framework.
FrameworkRoot {
    canvasObjects: LauncherLoadingView {}
}
