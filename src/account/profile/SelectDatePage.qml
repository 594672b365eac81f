import QtQuick
import QtQuick.Layouts
import Korvato.Account
import Korvato.Platform
import Korvato.Ui

QuestionnaireStep {
    number: 1
    question: Texts.local("Who is training?")

    SelectSexAndDateVIew { id: form }
    SelectSex { id: sex }

    SexChoice { sex: sex }

    ProfileRow {
        field: form.DateTimePickerBtn
        iconName: "calendar-heart"
        text: Texts.local("Birthday")
        valueName: "DateText"
        valueText: form.DateText.text
    }

    Card {
        visible: form.SelectTimeView.active

        DatePicker { Layout.fillWidth: true; picker: form.picker }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceM

            SecondaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                field: form.TimePickerCancelBtn
                text: Texts.local("Cancel")
            }
            PrimaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                field: form.TimePickerOkBtn
                text: Texts.local("OK")
            }
        }
    }
}
