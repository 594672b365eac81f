pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A picture of 640 by 480 fitted to cover a camera's whole view, with either kind of camera.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "MeshTest"
        hint: Texts.local("The picture stands in front of the camera and takes, every frame, the size at which its 640 by 480 shape covers all that the camera sees.")

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Row {
                spacing: Theme.spaceS

                Chip {
                    objectName: "Orthographic"
                    text: Texts.local("Orthographic")
                    checked: camera.orthographic
                    onClicked: camera.orthographic = true
                }
                Chip {
                    objectName: "Perspective"
                    text: Texts.local("Perspective")
                    checked: !camera.orthographic
                    onClicked: camera.orthographic = false
                }
            }
            Item {
                id: lens

                objectName: "MeshTestCamera"
                width: parent.width
                height: width * 9 / 16
                clip: true

                SceneCamera {
                    id: camera

                    // The scene keeps the depth of its main camera.
                    depth: -1
                    orthographic: true
                }

                Grid {
                    objectName: "MeshTest"
                    columns: 4

                    MeshTest {
                        id: mesh

                        camera: camera
                    }

                    Repeater {
                        model: 12

                        Rectangle {
                            id: cell

                            required property int index

                            width: parent.width / 4
                            height: parent.height / 3
                            color: (index + Math.floor(index / 4)) % 2 ? Theme.surfaceRaised : Theme.muted

                            Caption {
                                anchors.centerIn: parent
                                text: (cell.index % 4 * 160) + ", " + (Math.floor(cell.index / 4) * 160)
                                color: Theme.text
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: Theme.clear
                    border.color: Theme.accent
                    border.width: Theme.stroke
                }
            }
            Body {
                objectName: "MeshTestSize"
                text: Texts.local("%1 by %2 world units, %3 units in front of the camera").arg(mesh.worldSize.width.toFixed(2)).arg(mesh.worldSize.height.toFixed(2)).arg(mesh.distance)
                width: parent.width
            }
            Caption {
                text: camera.orthographic
                      ? Texts.local("The orthographic camera sees %1 units from bottom to top at every distance.").arg(2 * camera.orthographicSize)
                      : Texts.local("The perspective camera sees %1 degrees from bottom to top.").arg(camera.fieldOfView)
                width: parent.width
            }
        }
    }
}
