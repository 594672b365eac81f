import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Return writes a grid of numbers as JSON and reads it back.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "CatchExample"
        hint: Texts.local("Press Return to write a grid of 10 by 2 numbers as JSON and read it back.")

        CatchExample { id: example }

        Column {
            width: parent.width
            spacing: Theme.spaceS

            Body {
                objectName: "CatchExampleRows"
                text: example.rowsRead > 0 ? Texts.local("Read back: %1 rows").arg(example.rowsRead) : ""
                visible: text !== ""
                width: parent.width
            }
            Caption {
                objectName: "CatchExampleJson"
                text: example.json
                font.family: "monospace"
                width: parent.width
            }
        }
    }
}
