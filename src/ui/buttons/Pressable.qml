import QtQuick
import QtQuick.Templates as T
import Korvato.Ui

// What buttons and toggles share: their size, their disabled look and their place in the keyboard order.
T.AbstractButton {
    id: control

    property string iconName

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    spacing: Theme.spaceS

    Accessible.name: text

    FocusRing { control: control }
    HoverHandler { cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
