import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The consent asked for before anything else: what the app uses, the two agreements, and the choice.
Page {
    id: page

    canGoBack: false

    PermissionAgree { id: form }

    InstallSdk {}

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        spacing: Theme.spaceL

        Rectangle {
            Layout.topMargin: Theme.spaceXL
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            implicitHeight: 240
            radius: width / 2
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: "shield-check"
                color: Theme.accentText
                size: 120
            }
        }

        Headline {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Texts.local("Your privacy")
        }

        Body {
            Layout.fillWidth: true
            field: form.mContentTxt
            color: Theme.textSecondary
            lineHeight: 1.2
        }

        Card {
            padding: Theme.spaceXS
            spacing: 0

            ListRow {
                field: form.mSamllagreementBtn
                iconName: "file-earmark-text"
                text: Texts.local("User Agreement")
            }

            Divider { Layout.fillWidth: true }

            ListRow {
                field: form.mPrivacyBtn
                iconName: "shield-lock"
                text: Texts.local("Privacy Policy")
            }
        }
    }

    ColumnLayout {
        id: footer

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.pageMargin, 1320)
        spacing: Theme.spaceXS

        PrimaryButton {
            Layout.fillWidth: true
            field: form.mAgreeBtn
            text: Texts.local("Agree and continue")
        }

        TextButton {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceM
            field: form.mNoagreeBtn
            text: Texts.local("Disagree and exit")
            textColor: Theme.textSecondary
        }
    }
}
