import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Shell
import Korvato.Ui

// The base page of the main scene. The four root pages open above it and leave its tab bar free.
Page {
    canGoBack: false

    HomePageBottomView { id: form }

    Rectangle {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tabBarHeight
        color: Theme.sunken

        Divider {
            anchors.top: parent.top
            width: parent.width
        }

        RowLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.hairline
            spacing: 0

            BottomTab {
                field: form.HomeToggle
                text: Texts.local("Home")
                iconOff: "house-door"
                iconOn: "house-door-fill"
            }
            BottomTab {
                field: form.FitnessToggle
                text: Texts.local("Fitness")
                iconOff: "lightning-charge"
                iconOn: "lightning-charge-fill"
            }
            BottomTab {
                field: form.GameToggle
                text: Texts.local("Game")
                iconOff: "controller"
                iconOn: "controller"
            }
            BottomTab {
                field: form.MyToggle
                text: Texts.local("Me")
                iconOff: "person"
                iconOn: "person-fill"
            }
        }
    }
}
