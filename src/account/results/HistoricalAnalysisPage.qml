pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A smart-mode run beside the video's best and the user's run before: the score of each section, the accuracy, the
// calories and the heart rate.
Page {
    id: page

    title: Texts.local("Historical comparison")

    F02_4_3_HistoricalDataAnalysis { id: form }

    readonly property bool loaded: form.ComparisonState.status === LoadState.Success
    readonly property list<string> runNames: [Texts.local("This run"), Texts.local("Best run"),
        Texts.local("Last run")]
    readonly property list<color> runColors: [Theme.accent, Theme.heartZone1, Theme.heartZone2]

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        StatusView {
            Layout.fillWidth: true
            field: form.ComparisonState
            retryField: form.RetryComparison
            failedText: Texts.local("The comparison of this workout could not be loaded")
        }

        AnalysisPanel {
            visible: page.loaded
            title: Texts.local("Score per section")
            chartHeight: 360

            BarChart {
                objectName: "scoreComparison"
                anchors.fill: parent
                values: form.scoreComparison
                labels: [Texts.local("Section %1").arg(1), Texts.local("Section %1").arg(2),
                    Texts.local("Section %1").arg(3), Texts.local("Section %1").arg(4),
                    Texts.local("Section %1").arg(5)]
                valueTexts: form.scoreTexts
            }
        }

        AnalysisPanel {
            visible: page.loaded
            title: Texts.local("Accuracy")

            LineChart {
                objectName: "accuracyComparison"
                anchors.fill: parent
                values: form.accuracy0
                values1: form.accuracy1
                values2: form.accuracy2
                lineColor: page.runColors[0]
                lineColor1: page.runColors[1]
                lineColor2: page.runColors[2]
                names: page.runNames
                legendVisible: [form.t0.active, form.t1.active, form.t2.active]
            }
        }

        AnalysisPanel {
            visible: page.loaded
            title: Texts.local("Calories burnt")
            note: Texts.local("kcal burnt in each run")
            chartHeight: 240

            BarChart {
                objectName: "consumptionComparison"
                anchors.fill: parent
                values: form.consumptionComparison
                labels: form.consumptionLabels
                colors: page.runColors
                valueTexts: form.consumptionTexts
            }
        }

        AnalysisPanel {
            visible: page.loaded
            title: Texts.local("Heart rate")

            LineChart {
                objectName: "heartRateCurveComparison"
                anchors.fill: parent
                values: form.heart0
                values1: form.heart1
                values2: form.heart2
                lineColor: page.runColors[0]
                lineColor1: page.runColors[1]
                lineColor2: page.runColors[2]
                names: page.runNames
                legendVisible: [form.heart0.length > 0, form.heart1.length > 0, form.heart2.length > 0]
                unit: Texts.local("bpm")
            }
        }
    }
}
