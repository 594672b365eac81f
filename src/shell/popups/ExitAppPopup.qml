import Korvato.Ui

// Above the place of the toasts, since both can show at once.
Toast {
    elevation: 520
}
