import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// One figure of the overview on a card: an icon, the figure large with its unit, what it is below, and anything
// more at the end.
Rectangle {
    id: row

    property alias icon: icon.name
    property alias label: label.text
    property alias valueField: value.field
    property alias unit: unit.text
    default property alias extra: end.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.radiusM
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.hairline

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: Theme.spaceM
        spacing: Theme.spaceM

        Rectangle {
            implicitWidth: Theme.iconL
            implicitHeight: Theme.iconL
            radius: width / 2
            color: Theme.accentSoft

            Icon {
                id: icon

                anchors.centerIn: parent
                color: Theme.accentText
                size: Theme.iconM
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceXS
            Layout.bottomMargin: Theme.spaceXS
            spacing: -Theme.spaceS

            // Anything more goes at the end of the figure's line, so that what it is has the whole width below.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                Body {
                    id: value

                    font.pixelSize: Theme.fontMat
                    font.bold: true
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }

                Body {
                    id: unit

                    Layout.alignment: Qt.AlignBaseline
                    visible: text !== ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontMat
                    wrapMode: Text.NoWrap
                }

                Item { Layout.fillWidth: true }

                RowLayout {
                    id: end

                    spacing: Theme.spaceXS
                }
            }

            Body {
                id: label

                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.textSecondary
                font.pixelSize: Theme.fontMat
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                verticalAlignment: Text.AlignTop
                // A short card takes the words smaller rather than cut.
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontHeading
            }
        }
    }
}
