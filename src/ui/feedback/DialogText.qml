import QtQuick
import QtQuick.Layouts
import Korvato.Ui

// A paragraph of a dialog.
Body {
    Layout.fillWidth: true
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
}
