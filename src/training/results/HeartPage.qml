import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Training
import Korvato.Ui

// The heart rate of the run: minutes in each zone, the curve, and the highest and average rate as shares of the
// user's maximum. Four charts share the page, so their details are at the size of a page read in the hand and only the
// rates and their shares are larger.
SlidingPage {
    id: page

    objectName: "HeartView"

    PlayReplayHeart {
        id: heart

        onFadeIn: {
            zones.fadeIn()
            curve.fadeIn()
            highestShare.chart.fadeIn()
            averageShare.chart.fadeIn()
        }
    }

    component Panel: Rectangle {
        default property alias content: inside.data
        property alias title: heading.text

        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radiusM
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline

        Body {
            id: heading

            x: Theme.spaceM
            y: Theme.spaceS
            width: parent.width - 2 * Theme.spaceM
            font.pixelSize: Theme.fontHeading
            font.bold: true
            maximumLineCount: 1
        }

        Item {
            id: inside

            anchors.fill: parent
            anchors.margins: Theme.spaceM
            anchors.topMargin: heading.y + heading.height + Theme.spaceS
        }
    }

    component Share: Rectangle {
        property alias rateField: rate.field
        property alias shareField: share.field
        property alias label: label.text
        property alias tint: ring.colors
        property alias share: ring.parts
        property alias chart: ring

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        radius: Theme.radiusM
        color: Theme.surface
        border.color: Theme.line
        border.width: Theme.hairline

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceM
            spacing: Theme.spaceM

            RingChart {
                id: ring

                Layout.preferredWidth: Math.min(240, parent.height)
                Layout.preferredHeight: Layout.preferredWidth
                thickness: 20

                Body {
                    id: share

                    anchors.centerIn: parent
                    width: parent.width - 2 * ring.thickness - Theme.spaceXS
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontCaption
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    spacing: Theme.spaceXS

                    Body {
                        id: rate

                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }

                    Body {
                        Layout.alignment: Qt.AlignBaseline
                        text: Texts.local("bpm")
                        color: Theme.textSecondary
                        wrapMode: Text.NoWrap
                    }
                }

                Body {
                    id: label

                    Layout.fillWidth: true
                    color: Theme.textSecondary
                    maximumLineCount: 1
                }
            }
        }
    }

    StatusView {
        anchors.centerIn: parent
        width: parent.width
        field: heart.HeartState
        emptyIcon: "heart-pulse"
        emptyText: Texts.local("No heart rate was measured")
        mat: true
    }

    ColumnLayout {
        anchors.fill: parent
        visible: heart.HeartState.status === LoadState.Success
        spacing: Theme.spaceM

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 2
            spacing: Theme.spaceM

            Panel {
                Layout.preferredWidth: 1
                title: Texts.local("Minutes per zone")

                BarChart {
                    id: zones

                    objectName: "lianchart1"
                    anchors.fill: parent
                    // Five rows in a quarter of the page.
                    fontSize: Theme.fontCaption
                    values: heart.lianchart1
                    valueTexts: [heart.HeartText1.text, heart.HeartText2.text, heart.HeartText3.text,
                        heart.HeartText4.text, heart.HeartText5.text]
                    labels: [Texts.local("Warm-up"), Texts.local("Fat burn"), Texts.local("Aerobic"),
                        Texts.local("Anaerobic"), Texts.local("Maximum")]
                    colors: [Theme.heartZone1, Theme.heartZone2, Theme.heartZone3, Theme.heartZone4,
                        Theme.heartZone5]
                }
            }

            Panel {
                Layout.preferredWidth: 1
                title: Texts.local("Heart rate")

                LineChart {
                    id: curve

                    objectName: "lianchart2"
                    anchors.fill: parent
                    values: heart.lianchart2
                    unit: Texts.local("bpm")
                    labelSize: Theme.fontBody
                    tickCount: 3
                    lineColor: Theme.accent
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            spacing: Theme.spaceM

            Share {
                id: highestShare

                objectName: "lianchart3"
                share: [heart.lianchart3]
                rateField: heart.maxHeartText
                shareField: heart.maxHeartPText
                label: Texts.local("Highest")
                tint: [Theme.heartZone5]
            }

            Share {
                id: averageShare

                objectName: "lianchart4"
                share: [heart.lianchart4]
                rateField: heart.avgHeartText
                shareField: heart.avgHeartPText
                label: Texts.local("Average")
                tint: [Theme.heartZone3]
            }
        }
    }
}
