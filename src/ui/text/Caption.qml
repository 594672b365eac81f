import Korvato.Ui

// Small print and secondary lines.
Body {
    font.pixelSize: Theme.fontCaption
    color: Theme.textSecondary
}
