import QtQuick
import Korvato.Device
import Korvato.Shell
import Korvato.Ui

// A web page in the app: the title bar, and the page below it.
Page {
    id: page

    title: form.Title.text

    H5UIView {
        id: form

        webHostViewRect: frame
        // An HTML body from the server is shown in the app's own colours and type.
        htmlPreString: "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                       + "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
                       + "html{background:" + Theme.background + ";color:" + Theme.text + ";"
                       + "font:17px/1.55 'Noto Sans','Noto Sans CJK SC',sans-serif}"
                       + "body{margin:0 auto;max-width:40rem;padding:1rem 1.25rem 2rem}"
                       + "a{color:" + Theme.accentText + "}img{max-width:100%}"
                       + "</style></head><body>"
        htmlEndString: "</body></html>"
    }

    Item {
        id: frame

        anchors.fill: parent
    }

    Spinner {
        anchors.centerIn: parent
        visible: form.loading.active
    }
}
