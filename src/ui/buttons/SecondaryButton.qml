import Korvato.Ui

PrimaryButton {
    color: Theme.surfaceRaised
    pressedColor: Theme.muted
}
