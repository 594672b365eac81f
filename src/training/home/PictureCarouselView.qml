import QtQuick
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The banners of the home page side by side in a strip that the user can swipe, with their dots. The carousel
// slides it on its own, and takes its height away when there is no banner.
Item {
    id: view

    readonly property PictureCarousel carousel: carousel

    objectName: "Banners"
    implicitHeight: carousel.collapsed ? 0 : Math.round(Math.min(width * 0.42, 440))
    visible: !carousel.collapsed

    PictureCarousel {
        id: carousel

        insObject: Component { BannerItem {} }
        bannerParent: banners
        strip: strip
        carouselBar: bar
    }

    // Loaded, and nothing came.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: Theme.surface
        visible: carousel.empty

        Icon {
            anchors.centerIn: parent
            name: "image"
            color: Theme.muted
            size: Theme.iconL
        }
    }

    Flickable {
        id: strip

        objectName: "BannerStrip"
        anchors.fill: parent
        contentWidth: banners.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onDraggingChanged: dragging ? carousel.OnBeginDrag() : carousel.OnEndDrag()
        onContentXChanged: if (dragging) carousel.OnDrag()

        ScrollRectEx {
            horizontal: true
            vertical: false
        }

        SizedRow {
            id: banners

            itemWidth: strip.width
            itemHeight: strip.height
        }
    }

    Row {
        id: dots

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceS
        height: 21
        spacing: Theme.spaceXS

        PictureCarouselBar {
            id: bar

            insPoint: Component { CarouselDot {} }
            insParent: dots
            content: strip
        }
    }
}
