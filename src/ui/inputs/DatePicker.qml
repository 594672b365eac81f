pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// Year, month and day wheels side by side, each under its caption.
RowLayout {
    id: wheels

    required property KorvatoDateTimePicker picker
    property string name: "DatePicker"
    // Whether the wheels fade in by themselves; a panel that fades as a whole turns this off.
    property bool fades: true

    spacing: Theme.spaceS
    opacity: fades ? picker.alpha : 1
    Component.onCompleted: picker.FadeIn()

    Repeater {
        model: [
            { key: "Year", wheel: "Year" },
            { key: "Month", wheel: "Month" },
            { key: "Day", wheel: "Day" }
        ]

        ColumnLayout {
            id: column

            required property var modelData
            required property int index

            Layout.fillWidth: true
            Layout.preferredWidth: index === 0 ? 3 : 2
            spacing: Theme.spaceXS

            Caption {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.local(column.modelData.key)
            }

            Wheel {
                Layout.fillWidth: true
                name: wheels.name + column.modelData.wheel
                model: column.index === 0 ? wheels.picker.yearCount : column.index === 1 ? 12 : wheels.picker.dayCount
                selected: column.index === 0 ? wheels.picker.yearIndex
                    : column.index === 1 ? wheels.picker.monthIndex : wheels.picker.dayIndex
                onTurned: row => {
                    if (column.index === 0)
                        wheels.picker.yearIndex = row
                    else if (column.index === 1)
                        wheels.picker.monthIndex = row
                    else
                        wheels.picker.dayIndex = row
                }
            }
        }
    }
}
