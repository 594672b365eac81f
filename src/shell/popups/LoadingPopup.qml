import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// It does not fade, so that the next wait can show it again from the next frame on.
UIPopup {
    id: popup

    Rectangle {
        anchors.fill: parent
        color: popup.image(0).color

        InputShield {}
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(height, content.implicitWidth + 2 * Theme.spaceXL)
        height: content.implicitHeight + 2 * Theme.spaceXL
        radius: Theme.radiusL
        color: Theme.overlay

        ColumnLayout {
            id: content

            anchors.centerIn: parent
            spacing: Theme.spaceM

            Spinner { Layout.alignment: Qt.AlignHCenter }

            // Callers pass the title as a dictionary key.
            Body {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 720
                horizontalAlignment: Text.AlignHCenter
                field: popup.label(0)
                text: Texts.local(field.text)
            }

            Body {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 720
                horizontalAlignment: Text.AlignHCenter
                field: popup.label(1)
            }
        }
    }
}
