import QtQuick
import Korvato.Training
import Korvato.Ui

// A label to filter by; any number of them may be on.
Chip {
    field: label._toggle
    text: label._lable.text

    SearchLable { id: label }
}
