import QtQuick
import Korvato.Device
import Korvato.Platform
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

    // Under the page, which covers it once it has come.
    StatusView {
        objectName: "H5PageState"
        anchors.centerIn: parent
        width: parent.width
        field: form.PageState
        failedText: Texts.local("This page could not be loaded")
        retryField: form.RetryPage
    }
}
