import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Two small tests of the engine: a quad laid over the window after everything else, with the pointer logged every
// frame; and two numbers that Return swaps, with a value logged.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "Test"
        hint: Texts.local("A see-through quad covers the lower left 300 by 300 pixels of the window, and every frame logs the pointer's position as an error.")

        Rectangle {
            objectName: "TestQuad"
            color: Theme.accentSoft
            border.color: Theme.accent
            border.width: Theme.hairline

            Test { id: test }
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Body {
                objectName: "TestPointer"
                text: Texts.local("Pointer: %1, %2 pixels from the lower left corner").arg(Math.round(test.pointer.x)).arg(Math.round(test.pointer.y))
                width: parent.width
            }

            Divider { width: parent.width }

            Heading {
                text: "Test1"
                width: parent.width
            }
            Body {
                text: Texts.local("Press Return to swap a and b. The slider's value goes to Changet, which logs it as an error.")
                color: Theme.textSecondary
                width: parent.width
            }
            Body {
                objectName: "Test1Numbers"
                text: Texts.local("a %1, b %2").arg(test1.a).arg(test1.b)
                width: parent.width
            }
            Slider {
                name: "Test1Value"
                from: 0
                to: 10
                width: parent.width
                onMoved: test1.Changet(value)
            }
        }

        Test1 { id: test1 }
    }
}
