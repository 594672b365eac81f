import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Every frame draws a circle and lines into a picture, pixel by pixel, and shows it.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "DrawLine"
        hint: Texts.local("Every frame draws a red circle and 20 blue lines into a picture of 640 by 480 pixels, pixel by pixel, and shows it.")

        DrawLine { id: drawLine }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Picture {
                field: drawLine.RawImage
                crop: false
                color: Theme.cameraGround
                radius: Theme.radiusS
                width: parent.width
                height: width * 480 / 640
            }
            Body {
                objectName: "DrawLineNumbers"
                text: Texts.local("Logged every frame: b %1, a %2").arg(drawLine.b).arg(drawLine.a)
                width: parent.width
            }
        }
    }
}
