import QtQuick
import Korvato.Ui

// The needle over the chosen tenth of a ruler, which the ruler's wheel moves there (see WheelBand).
Item {
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.stroke
        height: parent.height
        radius: width / 2
        color: Theme.accent
    }
}
