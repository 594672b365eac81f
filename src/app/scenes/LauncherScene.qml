import QtQuick
import Korvato.App
import Korvato.Games

// The stand-alone launcher's first scene: its menu replaces it at once.
FrameworkRoot {
    MediapipeLaunching {}
}
