import QtQuick
import Korvato.Training
import Korvato.Ui

// The object of the replay overlay, shown while a clip records. The overlay is painted into the clip, not onto the
// screen: this is where its look comes from.
Item {
    objectName: "ReplayCamera"
    visible: false

    ReplayCameraComponent {
        korvatoIcon: ":/qt/qml/Korvato/Training/replay/KorvatoMark.svg"
        ground: Theme.background
        surface: Theme.surface
        raised: Theme.surfaceRaised
        scrim: Theme.scrim
        accent: Theme.accent
        reference: Theme.info
        text: Theme.text
        textSecondary: Theme.textSecondary
        fontCaption: Theme.fontCaption
        fontHeading: Theme.fontHeading
        fontHeadline: Theme.fontHeadline
        space: Theme.spaceS
        radius: Theme.radiusM
        stroke: Theme.stroke
    }
}
