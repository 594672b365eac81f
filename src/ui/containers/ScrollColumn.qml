import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvato.Ui

// A column of content that scrolls, within the page margins. On a wide stage it keeps a readable width.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing
    property real maximumContentWidth: 1320

    contentHeight: column.y + column.implicitHeight + Theme.spaceXL
    flickableDirection: Flickable.VerticalFlick
    clip: true

    T.ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column

        x: (scroller.width - width) / 2
        y: Theme.spaceM
        width: Math.min(scroller.width - 2 * Theme.pageMargin, scroller.maximumContentWidth)
        spacing: Theme.spaceM
    }
}
