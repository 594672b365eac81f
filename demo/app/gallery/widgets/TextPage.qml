import QtQuick
import QtQuick.Layouts
import Korvato.Demo
import Korvato.Shell
import Korvato.Ui

Page {
    title: "Text fitting and spacing"

    GalleryTextForm { id: form }

    ScrollColumn {
        anchors.fill: parent

        Specimen {
            title: "Display width"

            InputField { Layout.fillWidth: true; field: form.Sample; placeholderText: "Any text" }

            GridLayout {
                columns: 2
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceXS

                Caption { text: "Width" }
                Body { objectName: "Places"; Layout.fillWidth: true; field: form.Places }
                Caption { text: "First 12 places" }
                Body { objectName: "Intercepted"; Layout.fillWidth: true; field: form.Intercepted }
                Caption { text: "10 characters" }
                Body { objectName: "Counted"; Layout.fillWidth: true; field: form.Counted }
            }
        }

        Specimen {
            title: "Fitted to the label"

            Body {
                id: seeMore

                objectName: "SeeMoreLabel"
                Layout.fillWidth: true
                Layout.preferredHeight: 3 * Theme.fontBody * 1.4
                color: Theme.textSecondary
                elide: Text.ElideNone
                clip: true

                TextSL {}
            }

            Divider {}

            Body {
                objectName: "FittedLabel"
                Layout.fillWidth: true
                Layout.preferredHeight: 2 * Theme.fontBody * 1.4
                field: form.Fitted
                elide: Text.ElideNone
                clip: true
            }

            SecondaryButton {
                objectName: "NextDescription"
                Layout.alignment: Qt.AlignHCenter
                compact: true
                iconName: "arrow-repeat"
                text: "Another description"
            }
        }

        Specimen {
            title: "Names without symbols"

            InputField {
                Layout.fillWidth: true
                field: form.Nickname
                iconName: "person"
                placeholderText: "Nickname: letters, digits, 汉字"
            }
        }

        Specimen {
            title: "Letter spacing"

            Heading {
                Layout.fillWidth: true
                text: "LEFT 左对齐"
                TextSpacing { textSpacing: 12 }
            }
            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "CENTRED 居中"
                TextSpacing { textSpacing: 12 }
            }
            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: "RIGHT 右对齐"
                TextSpacing { textSpacing: 12 }
            }
        }
    }
}
