pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The second step of a change of the login number: the new number with its area, and a code to it.
Page {
    id: page

    title: Texts.local("New phone number")

    ChangePhoneNumber2Form { id: form }

    // The page asks for the new number: the cursor is in its field as the page opens.
    onShownChanged: if (shown) phone.forceActiveFocus()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceM

        Body {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceS
            color: Theme.textSecondary
            field: form.TipText
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            SecondaryButton {
                field: form.PhoneAreaBtn
                iconName: "chevron-down"
                text: form.PhoneAreaText.text
                Accessible.name: Texts.local("Area code")
            }

            InputField {
                id: phone

                Layout.fillWidth: true
                field: form.InputPhone
                iconName: "phone"
                placeholderText: Texts.local("Enter the new phone number")
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            field: form.OkBtn
            text: Texts.local("Get verification code")
        }
    }

    // The area codes, over the page.
    Rectangle {
        objectName: "SelectPhoneAreaUIView"
        anchors.fill: parent
        visible: form.SelectPhoneAreaUIView.active
        color: Theme.background

        InputShield {}

        RowLayout {
            id: areaHeader

            x: Theme.pageMargin
            width: parent.width - 2 * x
            height: Theme.headerHeight

            Heading {
                Layout.fillWidth: true
                text: Texts.local("Area code")
            }

            IconButton {
                field: form.AreaBackBtn
                iconName: "x-lg"
                iconColor: Theme.textSecondary
                text: Texts.local("Close")
            }
        }

        ListView {
            id: areas

            objectName: "PhoneAreas"
            anchors.fill: parent
            anchors.topMargin: areaHeader.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.List
            Accessible.name: Texts.local("Area code")

            SelectPhoneAreaList {
                onAreaSelected: phoneCode => form.ChooseArea(phoneCode)
                rowTemplate: Component {
                    Item {
                        implicitHeight: row.implicitHeight

                        BaseButton {
                            id: row

                            objectName: "Button"
                            x: Theme.pageMargin
                            width: parent.width - 2 * x
                            implicitHeight: Theme.compactHeight + Theme.spaceS

                            background: Rectangle { color: row.down ? Theme.pressed : Theme.clear }
                            contentItem: RowLayout {
                                Body { objectName: "Name"; Layout.fillWidth: true; maximumLineCount: 1 }
                                Body { objectName: "Area"; color: Theme.textSecondary }
                            }
                        }
                    }
                }
            }
        }
    }
}
