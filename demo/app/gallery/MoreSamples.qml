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

    Specimen {
        title: "Widgets"
        padding: 0
        gap: 0

        ListRow { objectName: "OpenGalleryPagedList"; iconName: "list-ol"; text: "Paged list" }
        Divider {}
        ListRow { objectName: "OpenGalleryLists"; iconName: "people"; text: "Small lists" }
        Divider {}
        ListRow { objectName: "OpenGalleryScrolling"; iconName: "arrow-down-up"; text: "Scrolling" }
        Divider {}
        ListRow { objectName: "OpenGalleryText"; iconName: "fonts"; text: "Text fitting and spacing" }
        Divider {}
        ListRow { objectName: "OpenGalleryShapes"; iconName: "bounding-box-circles"; text: "Rounded shapes" }
        Divider {}
        ListRow { objectName: "OpenGallerySmallWidgets"; iconName: "toggles"; text: "Small widgets" }
        Divider {}
        ListRow { objectName: "OpenGalleryAnimation"; iconName: "film"; text: "Keyframe animations" }
    }
}
