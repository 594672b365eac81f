pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A layout group that arranges its rows anew at the end of every frame.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "testRect"
        hint: Texts.local("Its layout group arranges its rows anew at the end of every frame, rather than when Qt next gets to it.")

        Column {
            id: group

            objectName: "TestRectGroup"
            width: parent.width
            spacing: Theme.spaceS

            TestRect { id: rebuilder }

            Repeater {
                model: 3

                Rectangle {
                    id: row

                    required property int index

                    width: group.width
                    height: Theme.compactHeight
                    radius: Theme.radiusS
                    color: Theme.surface

                    Body {
                        x: Theme.spaceM
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.local("Row %1").arg(row.index + 1)
                    }
                }
            }
            Caption {
                objectName: "TestRectRebuilds"
                text: Texts.local("Arranged anew %1 times").arg(Format.count(rebuilder.rebuilds))
                width: group.width
            }
        }
    }
}
