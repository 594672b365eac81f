import QtQuick
import Korvato.Ui

// The band behind the chosen row of a wheel, which the wheel moves to that row. It is its own file because a wheel's
// file binds its inline components to itself, and a view cannot make a bound highlight.
Rectangle {
    // The wheel, above the view's content that the band lies in.
    readonly property Item wheel: parent ? parent.parent : null

    radius: Theme.radiusS
    color: Theme.accentSoft
    border.color: wheel && wheel.activeFocus ? Theme.accent : Theme.clear
    border.width: Theme.hairline
}
