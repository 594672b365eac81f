import Korvato.Ui

Toast {
    queued: true
    autoHideSeconds: 2.2
}
