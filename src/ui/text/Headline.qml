import Korvato.Ui

// The one large line of a page.
Body {
    font.pixelSize: Theme.fontHeadline
    font.bold: true
}
