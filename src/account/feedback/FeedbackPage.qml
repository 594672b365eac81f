pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

// A problem report: its types, a description, up to four photos, and how to reach the user.
Page {
    title: Texts.local("Feedback")

    E04_1_1_Feedback {
        id: form

        issuePhoto: photos
    }

    IssuePhoto { id: photos }

    ShowIssueNumber { id: photoCount }

    ShowInputFileNumber {
        id: detailLength

        input: form.specificProblem
        unit: "/" + form.specificProblem.characterLimit
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.spaceS

        Heading { Layout.fillWidth: true; text: Texts.local("Problem type") }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spaceS
            visible: form.feedbackToggles.length > 0

            Repeater {
                model: form.feedbackToggles

                Chip {
                    required property FeedbackToggle modelData

                    // The row of a type that has gone, until the list lets go of it.
                    field: modelData?.toggle ?? null
                    text: modelData?.total.text ?? ""

                }
            }
        }

        StatusView {
            Layout.fillWidth: true
            field: form.TypesState
            retryField: form.RetryTypes
            emptyIcon: "chat-dots"
            emptyText: Texts.local("No problem types yet")
            failedText: Texts.local("The problem types could not be loaded")
        }

        Heading { Layout.fillWidth: true; Layout.topMargin: Theme.spaceM; text: Texts.local("Describe the problem") }

        DescriptionField {
            Layout.fillWidth: true
            Layout.preferredHeight: 500
            field: form.specificProblem
            placeholderText: Texts.local("What happened, and when?")
        }

        Caption {
            Layout.alignment: Qt.AlignRight
            color: Theme.textMuted
            field: detailLength.text
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS

            Heading { Layout.fillWidth: true; text: Texts.local("Photos") }
            Caption { objectName: "PhotoCount"; color: Theme.textMuted; text: photoCount.text.text }
        }

        Flow {
            objectName: "issuePhoto"
            Layout.fillWidth: true
            spacing: Theme.spaceS

            Repeater {
                model: photos.photoSlots

                PhotoSlot {
                    required property AddIssuePhotoButton modelData

                    photo: modelData
                }
            }
        }

        Heading { Layout.fillWidth: true; Layout.topMargin: Theme.spaceM; text: Texts.local("Contact") }

        InputField {
            Layout.fillWidth: true
            field: form.phoneNumber
            iconName: "phone"
            placeholderText: Texts.local("Phone number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
        }

        InputField {
            Layout.fillWidth: true
            field: form.userName
            iconName: "person"
            placeholderText: Texts.local("Your name")
        }

        PrimaryButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceM
            field: form.upLoad
            busy: form.sending
            text: Texts.local("Submit")
        }
    }
}
