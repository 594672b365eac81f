import QtQuick
import QtQuick.Layouts
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// A line chart of 100 random values, with a click handler that does nothing.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "RandomLineData"
        hint: Texts.local("A line chart of 100 random values from 1 to 99. A tap marks the nearest entry.")

        RandomLineData { id: data }
        TestGrad { chart: chart }

        Card {
            width: parent.width

            LineChart {
                id: chart

                objectName: "RandomLineChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 720
                values: data.values
                labels: data.labels
                lineWidth: Theme.stroke
            }
            Caption {
                objectName: "RandomLineCount"
                Layout.fillWidth: true
                text: Texts.local("%1 entries").arg(data.labels.length)
                color: Theme.textSecondary
            }
        }
    }
}
