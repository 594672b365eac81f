import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// Stands in for a list while it is loading, is empty or has failed, and is hidden otherwise.
Item {
    id: view

    property LoadState field
    property int status: field?.status ?? LoadState.None
    property string emptyIcon: "inbox"
    property string emptyText: Texts.local("Nothing here yet")
    property string failedText: Texts.local("This could not be loaded")
    // The button that a failure offers: name it or give it a field.
    /// Read from across the room: the words at mat size.
    property bool mat: false
    property ButtonState retryField
    property string retryName: retryField?.objectName ?? ""
    readonly property bool loading: status === LoadState.Loading
    readonly property bool failed: status === LoadState.Fail
    // Read whenever the state changes, so that each failure says whether the device was on a network.
    readonly property bool offline: failed && !Connectivity.online()

    objectName: field?.objectName ?? ""
    visible: loading || failed || status === LoadState.SuccessNotData
    implicitHeight: column.implicitHeight + 2 * Theme.spaceM

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spaceM

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: view.loading
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 2 * Theme.iconL
            implicitHeight: 2 * Theme.iconL
            visible: !view.loading
            radius: width / 2
            color: view.failed ? Theme.accentSoft : Theme.surfaceRaised

            Icon {
                anchors.centerIn: parent
                name: view.failed ? "wifi-off" : view.emptyIcon
                color: view.failed ? Theme.accentText : Theme.textSecondary
                size: Theme.iconL
            }
        }

        Body {
            objectName: "StatusText"
            Layout.fillWidth: true
            text: view.loading ? Texts.local("Loading...")
                : view.offline ? Texts.local("No network connection")
                : view.failed ? view.failedText : view.emptyText
            color: Theme.textSecondary
            font.pixelSize: view.mat ? Theme.fontMat : Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
        }

        SecondaryButton {
            objectName: view.retryName
            field: view.retryField
            Layout.alignment: Qt.AlignHCenter
            visible: view.failed && objectName !== ""
            compact: true
            iconName: "arrow-clockwise"
            text: Texts.local("Try again")
        }
    }
}
