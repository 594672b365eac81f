import QtQuick
import Korvato.Training
import Korvato.Ui

// One dot under the banners. The bar widens the dot of the banner in view.
Rectangle {
    width: 22
    height: 21
    radius: height / 2
    color: width > height * 1.5 ? Theme.text : Theme.textMuted

    PictureCarouselPoint {}
}
