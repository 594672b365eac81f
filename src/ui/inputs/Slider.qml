import QtQuick
import QtQuick.Templates as T
import Korvato.Ui

// A value along a track, in whole steps; the track fills in the accent up to the handle.
T.Slider {
    id: slider

    property string name

    objectName: name
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    implicitWidth: 720
    implicitHeight: Theme.controlHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: name

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: Theme.spaceXS
        radius: height / 2
        color: Theme.surfaceRaised

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: Theme.iconM
        height: width
        radius: width / 2
        color: slider.pressed ? Theme.accentPressed : Theme.text
        border.color: Theme.accent
        border.width: Theme.stroke
    }
}
