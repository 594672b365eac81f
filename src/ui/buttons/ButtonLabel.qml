import QtQuick
import Korvato.Ui

// A control's icon and caption, centred. A caption that is too long shrinks before it is cut.
Item {
    id: label

    required property Pressable control
    property color color: Theme.text
    property int fontSize: Theme.fontBody
    property bool bold: true
    property bool busy: false
    readonly property real lead: icon.visible || busy ? icon.size + control.spacing : 0

    implicitWidth: lead + Math.ceil(metrics.advanceWidth) + Theme.stroke
    implicitHeight: metrics.height

    TextMetrics {
        id: metrics

        font: caption.font
        text: caption.text
    }

    Row {
        anchors.centerIn: parent
        spacing: label.control.spacing

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: label.busy
            size: icon.size
            color: label.color
        }

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== "" && !label.busy
            name: label.control.iconName
            color: label.color
            size: label.fontSize + Theme.stroke
        }

        Body {
            id: caption

            width: Math.min(label.implicitWidth, label.width) - label.lead
            height: label.height
            text: label.control.text
            color: label.color
            font.pixelSize: label.fontSize
            font.bold: label.bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 0.75 * label.fontSize
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
