pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A past run's heart rate: the time in each zone, the curve, and the highest and average rate as shares of the
// user's maximum.
Page {
    id: page

    title: Texts.local("Intensity analysis")

    F02_4_2_ExerciseIntensityAnalysis { id: form }

    readonly property bool loaded: form.IntensityState.status === LoadState.Success
    readonly property bool measured: page.loaded && !form.notHeartData.active
    readonly property list<string> zoneNames: [Texts.local("Warm-up"), Texts.local("Fat burn"),
        Texts.local("Aerobic"), Texts.local("Anaerobic"), Texts.local("Maximum")]
    readonly property list<color> zoneColors: [Theme.heartZone1, Theme.heartZone2, Theme.heartZone3,
        Theme.heartZone4, Theme.heartZone5]

    // A rate against the user's maximum: its ring with the share, the beats, and what it is across the card.
    component Share: Card {
        id: share

        property GaugeState gauge
        property TextState rate
        property TextState percentage
        property string label

        Layout.preferredWidth: 1
        spacing: Theme.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceM

            RingChart {
                objectName: share.gauge.objectName
                implicitWidth: 180
                parts: [share.gauge.share]
                colors: [Theme.accent]
                thickness: 18

                Body {
                    anchors.centerIn: parent
                    field: share.percentage
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                Title { field: share.rate }
                Caption { Layout.alignment: Qt.AlignBaseline; text: Texts.local("bpm") }
            }
        }
        Caption { Layout.fillWidth: true; text: share.label; maximumLineCount: 2 }
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        StatusView {
            Layout.fillWidth: true
            field: form.IntensityState
            retryField: form.RetryIntensity
            failedText: Texts.local("The heart rate of this workout could not be loaded")
        }

        Card {
            objectName: "notHeartData"
            visible: form.notHeartData.active && page.loaded

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceM

                Icon { name: "heart-pulse"; color: Theme.textSecondary; size: Theme.iconL }
                Heading { Layout.fillWidth: true; text: Texts.local("No heart rate was measured") }
            }
        }

        AnalysisPanel {
            visible: page.measured
            title: Texts.local("Minutes per zone")
            chartHeight: Math.max(320, zoneList.implicitHeight)

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spaceL

                RingChart {
                    objectName: "heartZone"
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: 320
                    parts: form.heartZoneShares
                    colors: page.zoneColors
                    thickness: 56
                }
                ColumnLayout {
                    id: zoneList

                    Layout.fillWidth: true
                    spacing: Theme.spaceS

                    Repeater {
                        model: form.heartZone.length

                        RowLayout {
                            id: zone

                            required property int index

                            Layout.fillWidth: true
                            spacing: Theme.spaceS

                            Rectangle {
                                implicitWidth: Theme.fontBody
                                implicitHeight: Theme.fontBody
                                radius: Theme.radiusS
                                color: page.zoneColors[zone.index]
                            }
                            Body { Layout.fillWidth: true; text: page.zoneNames[zone.index] }
                            Body {
                                text: Format.decimal(form.heartZone[zone.index], 1)
                                font.bold: true
                            }
                        }
                    }
                }
            }
        }

        AnalysisPanel {
            visible: page.measured
            title: Texts.local("Heart rate")

            LineChart {
                objectName: "heartLine"
                anchors.fill: parent
                values: form.heartLine
                labels: form.heartLineNames
                unit: Texts.local("bpm")
                lineColor: Theme.heartZone5
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: page.measured
            spacing: Theme.spaceM

            Share {
                gauge: form.heartPercentageMax
                rate: form.maxHeart
                percentage: form.maxHeartPercentage
                label: Texts.local("Highest heart rate, of your maximum")
            }
            Share {
                gauge: form.heartPercentageAvg
                rate: form.avgHeart
                percentage: form.avgHeartPercentage
                label: Texts.local("Average heart rate, of your maximum")
            }
        }
    }
}
