import Korvato.Ui

// The name of a section or dialog.
Body {
    font.pixelSize: Theme.fontTitle
    font.bold: true
}
