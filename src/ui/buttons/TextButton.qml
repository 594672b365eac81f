import Korvato.Ui

// A link or a minor action.
PrimaryButton {
    compact: true
    horizontalPadding: Theme.spaceS
    color: Theme.clear
    pressedColor: Theme.pressed
    textColor: Theme.accentText
}
