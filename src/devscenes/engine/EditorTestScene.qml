import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A behaviour that shows an object while it is enabled, and the behaviours of the engine's tests that do nothing.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "EditorTest"
        hint: Texts.local("The switch enables and disables EditorTest, which shows its object while it is enabled and hides it while it is not.")

        EditorTest {
            id: editorTest

            go: go
        }
        RotateThis {}
        TestDrawBones {}
        TestEngine {}
        EngineTest {}

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Row {
                spacing: Theme.spaceM

                Switch {
                    objectName: "EditorTestEnabled"
                    text: Texts.local("EditorTest enabled")
                    checked: editorTest.enabled
                    onToggled: editorTest.enabled = checked
                }
                Body {
                    anchors.verticalCenter: parent.verticalCenter
                    text: editorTest.enabled ? Texts.local("EditorTest is enabled") : Texts.local("EditorTest is disabled")
                }
            }
            Rectangle {
                id: go

                objectName: "go"
                width: parent.width
                height: 240
                radius: Theme.radiusM
                color: Theme.surface

                Body {
                    anchors.centerIn: parent
                    text: Texts.local("The object go")
                }
            }
            Caption {
                text: Texts.local("RotateThis, TestDrawBones, TestEngine and EngineTest are on this scene too, and do nothing.")
                width: parent.width
            }
        }
    }
}
