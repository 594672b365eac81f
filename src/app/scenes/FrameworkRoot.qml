import QtQuick
import Korvato.Backend
import Korvato.Motion
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// What the start, login and main scenes all carry. Each adds its own components, which start after these.
Item {
    property alias entrance: procedures.entrance
    // Objects that lie beside the group of forms.
    property alias canvasObjects: canvas.data

    BaseComponent {}
    GameEntry {}
    DataNodeComponent {}
    EventComponent {}
    ProcedureComponent { id: procedures }
    ResourceComponent {}
    SettingComponent {}
    BuiltinDataComponent { buildInfoTextAsset: "BuildInfo" }
    ViewLayer {}
    UIStack {}
    UserDataConfigComponent {}
    VideoManager {}
    PoseControlComponent {
        sceneDirector: poseRig.director
        camScreenController: poseRig.controller
    }

    PoseRig { id: poseRig }

    Item {
        objectName: "Main Camera"

        SceneCamera {
            backgroundColor: Theme.background
            depth: -1
        }
    }

    Item {
        objectName: "UI"
        anchors.fill: parent

        UIComponent {
            canvas: canvas
            group: group
            horizontalResolution: Qt.size(1920, 1080)
            verticalResolution: Qt.size(1080, 1920)
        }

        Item {
            id: canvas

            objectName: "UICanvas"
            anchors.fill: parent

            Item {
                id: group

                objectName: "UI Group - UI"
                anchors.fill: parent
            }
        }
    }
}
