import QtQuick
import Korvato.Platform
import Korvato.Ui

// The frame of a page: its ground, and a header with the back button, the title and any `actions`. Its children lie
// in the area below the header.
UIView {
    id: page

    default property alias content: body.data
    property alias actions: actions.data
    property alias color: ground.color
    property string title
    property bool canGoBack: true
    property bool showHeader: canGoBack || title !== ""
    // A tab root leaves the tab bar of the page behind it free.
    property bool aboveTabBar: false

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Rectangle {
        id: ground

        anchors.fill: parent
        anchors.bottomMargin: page.aboveTabBar ? Theme.tabBarHeight : 0
        color: Theme.background

        // A click beside a text field ends its editing.
        InputShield { onPressed: forceActiveFocus() }
    }

    Item {
        id: body

        anchors.fill: ground
        anchors.topMargin: header.visible ? header.height : 0
    }

    Item {
        id: header

        width: parent.width
        height: Theme.headerHeight
        visible: page.showHeader

        IconButton {
            id: back

            objectName: Buttons.backName
            x: Theme.spaceXS
            anchors.verticalCenter: parent.verticalCenter
            visible: page.canGoBack
            iconName: "chevron-left"
            text: Texts.local("Back")
        }

        Heading {
            objectName: "pageTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * (Math.max(back.width, actions.width) + Theme.spaceS)
            text: page.title
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXS
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
