import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Shell
import Korvato.Training
import Korvato.Ui

// The Home tab: banners, a block for each area, then the user's favourites and history. Pulling it down reloads it.
Page {
    id: page

    canGoBack: false
    aboveTabBar: true
    Accessible.name: Texts.local("Home")

    HomePageEntry {
        id: form

        courseModules: Component { HomeAreaBlock {} }
        favoriteHistoryModules: Component { HomeFavouriteBlock {} }
        myTotal: Component { HomeTotalBlock {} }
        pictureCarousel: banners.carousel
        instantiateParent: column
        scroll: body
        downRefresh: refresh
    }

    Flickable {
        id: body

        objectName: "HomeBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + Theme.spaceXL
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: form.elastic ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        clip: true

        T.ScrollIndicator.vertical: ScrollIndicator {}

        DownRefresh {
            id: refresh

            rectTransform: body
            text: hint
            downImage: arrow
        }

        // Above the page, where a pull uncovers it.
        Item {
            parent: body
            width: body.width
            height: Math.max(0, -body.contentY + body.originY)
            clip: true

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceS

                Icon {
                    id: arrow

                    property real pull: 0

                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-down"
                    color: Theme.accentText
                    size: Theme.iconS
                    transform: Scale { origin.y: arrow.height / 2; yScale: arrow.pull }
                }

                Caption { id: hint; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Column {
            id: column

            x: (body.width - width) / 2
            y: Theme.spaceM
            width: body.width - 2 * Theme.pageMargin
            spacing: Theme.spaceL

            RowLayout {
                width: column.width
                spacing: Theme.spaceS

                Headline {
                    Layout.fillWidth: true
                    text: Texts.local("Korvato")
                    font.pixelSize: Theme.fontTitle
                    maximumLineCount: 1
                }

                SecondaryButton {
                    field: form.BtdBtn
                    compact: true
                    iconName: "clipboard2-pulse"
                    text: Texts.local("Fitness test")
                }
            }

            PictureCarouselView {
                id: banners

                width: column.width
                height: implicitHeight
            }

            StatusView {
                width: column.width
                field: form.areas
                retryField: form.RetryHome
                emptyText: Texts.local("No courses here yet")
            }
        }
    }
}
