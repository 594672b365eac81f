import QtQuick
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The framework that every scene carries: the registry, the scene's services, the forms and the camera. A scene adds
// its own components, which start after these.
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
