pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Korvato.Platform
import Korvato.Ui

// One choice from a short list. The rows of the open list are named "option".
T.ComboBox {
    id: dropdown

    required property DropdownState field
    property string prefix
    // A locked drop-down shows its value as usual, but does not open.
    property bool locked: false

    objectName: field.objectName
    visible: field.active
    enabled: field.interactable && !locked
    model: field.options
    currentIndex: field.options.length > 0 ? field.value : -1
    displayText: prefix + currentText

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitBackgroundHeight
    leftPadding: Theme.spaceM
    rightPadding: Theme.spaceM + (locked ? 0 : Theme.iconS + Theme.spaceS)
    opacity: field.interactable ? 1 : Theme.disabledOpacity
    Accessible.name: displayText

    onActivated: index => field.value = index
    // A new model puts the box back on its first row.
    onModelChanged: currentIndex = Qt.binding(() => dropdown.field.options.length > 0 ? dropdown.field.value : -1)

    background: FieldGround { focused: dropdown.down || dropdown.visualFocus }

    contentItem: Body {
        text: dropdown.displayText
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Icon {
        x: dropdown.width - width - Theme.spaceM
        y: (dropdown.height - height) / 2
        visible: !dropdown.locked
        name: dropdown.popup.visible ? "chevron-up" : "chevron-down"
        color: Theme.textSecondary
        size: Theme.iconS
    }

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        objectName: "option"
        width: ListView.view.width
        height: 112
        horizontalPadding: Theme.spaceS
        text: modelData
        highlighted: dropdown.highlightedIndex === index

        background: Rectangle {
            radius: Theme.radiusS
            color: option.down || option.highlighted ? Theme.pressed : Theme.clear
        }

        contentItem: Body {
            text: option.text
            color: option.index === dropdown.currentIndex ? Theme.accentText : Theme.text
            maximumLineCount: 1
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Qt puts it on the window, outside the scaled stage.
    popup: T.Popup {
        y: dropdown.height + Theme.spaceXS
        width: dropdown.width
        height: Math.min(contentItem.implicitHeight, 5.5 * 112) + 2 * padding
        padding: Theme.spaceXS
        margins: 0
        scale: Stage.scale
        transformOrigin: Item.TopLeft

        background: Rectangle {
            radius: Theme.radiusM
            color: Theme.surfaceRaised
        }

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: dropdown.delegateModel
            currentIndex: dropdown.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
