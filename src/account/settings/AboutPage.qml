import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// The categories of help, agreements and the app itself, as the backend lists them.
Page {
    title: Texts.local("About and help")

    E04AbotePage { id: form }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: Theme.spaceXS
            spacing: 0
            visible: form.rows.length > 0

            Repeater {
                model: form.rows

                ListRow {
                    required property AboteTextButton modelData

                    field: modelData.btn
                    text: modelData.total
                    iconName: "question-circle"
                }
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form.CategoriesState
            retryField: form.RetryCategories
            emptyIcon: "info-circle"
            emptyText: Texts.local("Nothing here yet")
        }
    }
}
