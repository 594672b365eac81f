import Korvato.Ui

// The name of a card, row group or page.
Body {
    font.pixelSize: Theme.fontHeading
    font.bold: true
}
