import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The phone-number page, the root of the login scene.
Page {
    id: page

    canGoBack: false
    showHeader: true
    actions: TextButton {
        field: form.languageButton
        iconName: "globe2"
        text: Texts.local("Language")
        textColor: Theme.textSecondary
    }

    A04_Login { id: form }

    CheckToggle {
        toggle: form.toggle
        input: form.phoneNumber
        button: form.nextPage
        phoneArea: form.phoneArea
        phoneNumberText: form.phoneNumberText
        maxNumber: 11
    }

    LocalLoginEnable {
        inputField: form.phoneNumber
        dropdown: form.phoneArea
        dropdownImage: form.phoneAreaImage
    }

    LoginTip {
        loginBtn: form.nextPage
        triggerTipBtn: form.triggerTipBtn
        toggle: form.toggle
        tip: form.tip
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        spacing: Theme.spaceM

        Rectangle {
            Layout.topMargin: Theme.spaceL
            implicitWidth: 176
            implicitHeight: 176
            radius: Theme.radiusL
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "activity"
                size: 104
            }
        }

        Headline {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            text: Texts.local("Welcome to Korvato")
        }

        Body {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceM
            color: Theme.textSecondary
            text: Texts.local("Log in or sign up with your phone number")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Dropdown {
                field: form.phoneArea
                prefix: "+"
                locked: !form.phoneAreaImage.interactable
            }

            InputField {
                Layout.fillWidth: true
                field: form.phoneNumber
                iconName: "phone"
                placeholderText: form.phoneNumberText.text
                inputMethodHints: Qt.ImhDialableCharactersOnly
                Accessible.name: Texts.local("Phone number")
            }
        }

        // Above it lies the room of the tip, so that the tip covers nothing.
        Item {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXL + Theme.spaceS
            implicitHeight: agreement.implicitHeight
            z: 1

            RowLayout {
                id: agreement

                width: parent.width
                spacing: Theme.spaceXS

                CheckBox {
                    id: check

                    Layout.alignment: Qt.AlignTop
                    field: form.toggle
                    showText: false
                    text: Texts.local("I have read and agree to the")
                }

                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceS + (Theme.iconM - lineHeight) / 2

                    // Links within the sentence, at the height of its lines.
                    readonly property real lineHeight: 64

                    Caption {
                        height: parent.lineHeight
                        verticalAlignment: Text.AlignVCenter
                        text: Texts.local("I have read and agree to the") + " "
                        wrapMode: Text.NoWrap
                    }

                    TextButton {
                        height: parent.lineHeight
                        field: form.userAgreement
                        horizontalPadding: 0
                        text: Texts.local("User Agreement")
                    }

                    Caption {
                        height: parent.lineHeight
                        verticalAlignment: Text.AlignVCenter
                        text: " " + Texts.local("and") + " "
                        wrapMode: Text.NoWrap
                    }

                    TextButton {
                        height: parent.lineHeight
                        field: form.privacyAgreement
                        horizontalPadding: 0
                        text: Texts.local("Privacy Policy")
                    }
                }
            }

            // Points at the box from above.
            Rectangle {
                objectName: "tip"
                x: 0
                y: -height - Theme.spaceXS
                width: Math.min(tipText.implicitWidth + 2 * Theme.spaceM, parent.width)
                height: tipText.implicitHeight + 2 * Theme.spaceS
                visible: form.tip.active
                radius: Theme.radiusS
                color: Theme.surfaceRaised

                Rectangle {
                    x: check.x + check.width / 2 - width / 2
                    y: parent.height - height / 2
                    width: Theme.spaceS
                    height: Theme.spaceS
                    rotation: 45
                    color: parent.color
                }

                Caption {
                    id: tipText

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceM
                    color: Theme.text
                    text: Texts.local("Please read and agree to the terms first")
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            implicitHeight: next.implicitHeight

            PrimaryButton {
                id: next

                width: parent.width
                field: form.nextPage
                text: Texts.local("Get verification code")
            }

            // Over the button while it is disabled, so that a touch explains why.
            BaseButton {
                anchors.fill: next
                field: form.triggerTipBtn
                text: next.text
            }
        }
    }

    TextButton {
        id: footer

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        field: form.jumpLogin
        iconName: "person"
        text: Texts.local("Continue as a guest")
        textColor: Theme.textSecondary
    }
}
