import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The entries of one category, each opening as a page, and last the check for a newer version.
Page {
    id: page

    // Help pages offer to write to us.
    property bool offersFeedback: false

    title: form.total.text
    actions: TextButton { field: form.feedbackButton; text: Texts.local("Feedback") }

    E04AbotePage2 {
        id: form

        offersFeedback: page.offersFeedback
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: Theme.spaceXS
            spacing: 0
            visible: form.rows.length > 0 || version.visible

            Repeater {
                model: form.rows

                ListRow {
                    required property AboteTextButton2 modelData

                    field: modelData.btn
                    text: modelData.total
                }
            }

            ListRow {
                id: version

                objectName: "CheckNewVersion"
                field: check.button
                visible: form.CheckNewVersionRow.active
                iconName: "arrow-repeat"
                text: Texts.local("Check for a new version")
                value: Texts.local("Version") + " " + check.version.text

                E04ChechNewVersion { id: check }
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form.EntriesState
            retryField: form.RetryEntries
        }
    }
}
