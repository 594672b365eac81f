import QtQuick
import Korvato.Motion

// What a scene needs for the camera and the poses. The director's object wakes at the first Init.
Item {
    property alias director: director
    property alias controller: controller

    Item {
        objectName: "SceneDirector"
        visible: false

        PoseSceneDirector { id: director }
        WebCamDeviceSelectorController {}
        GraphSelectorController {
            poseTrackingGraph: Component {
                Item {
                    objectName: "PoseTrackingGraph"

                    PoseTrackingGraph { cpuConfig: ":/detector/pose_tracking_cpu.json" }
                }
            }
        }
    }

    Item {
        objectName: "WebCamScreen"

        WebCamScreenController { id: controller }
        TextureFramePool {}
    }

    Item {
        objectName: "ResourceManager"

        AssetBundleLoader {}
    }
}
