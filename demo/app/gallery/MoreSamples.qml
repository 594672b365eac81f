import Korvato.Demo
import Korvato.Ui

ScrollColumn {
    Specimen {
        title: "Pop-ups"
        padding: 0
        gap: 0

        ListRow { objectName: "ShowDialog"; iconName: "window"; text: "Dialog" }
        Divider {}
        ListRow { objectName: "ShowSheet"; iconName: "window-dock"; text: "Sheet" }
        Divider {}
        ListRow { objectName: "ShowToast"; iconName: "chat-square-text"; text: "Toast" }
        Divider {}
        ListRow { objectName: "ShowLoading"; iconName: "hourglass-split"; text: "Loading" }
        Divider {}
        ListRow { objectName: "ShowExitWarning"; iconName: "box-arrow-left"; text: "Exit warning" }
    }

    Specimen {
        title: "Pages"
        padding: 0
        gap: 0

        ListRow { objectName: "OpenGalleryStates"; iconName: "list-ul"; text: "Loading, empty and failed" }
    }
}
