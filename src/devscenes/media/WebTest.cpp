/*
 * Puts a web view over the whole canvas and keeps a line of text that tells whether it shows.
 * Start builds the view, connects the page's link, the back key and the button, then loads the
 * page and shows it. Show and Close both end in ShowState, which asks the view itself, so there is
 * no separate flag to keep in step. The view sits on a carrier item under the canvas, which
 * OnDestroy destroys.
 */
#include "WebTest.h"

#include "platform/devices/WebView.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/Texts.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/GameEntry.h"
#include "ui/ThemeColour.h"

void WebTest::Start()
{
    // Over the whole canvas, not the panel: the view covers the screen.
    m_carrier = NewObject("WebTestView", GameEntry::UI->canvas());
    FillParent(m_carrier);
    m_view = new WebView(m_carrier);
    // Returns before anything is connected; with the button disabled, Show is not reached on such
    // a device.
    if (!m_view->IsReady()) {
        viewState.setText(GameEntry::GetLocalText("The web view cannot be shown on this device"));
        showAgain.setInteractable(false);
        return;
    }
    m_view->SetBackgroundColor(ThemeColour("background"));
    // The page's link is CloseScheme + "://close", so following it arrives below as a message
    // whose Path is "close".
    m_view->AddUrlScheme(CloseScheme);
    connect(m_view, &WebView::OnMessageReceived, this, [this](const WebViewMessage& message) {
        if (message.Path == "close")
            Close();
    });
    if (ViewLayer::Exists())
        ViewLayer::Instance().TakeBackKey(this, [this] {
            // True only when this press hid the view; with the view hidden or gone the handler
            // returns false and changes nothing.
            if (!m_view || !m_view->IsShowing())
                return false;
            Close();
            return true;
        });
    showAgain.OnClick(this, [this] { Show(); });
    m_view->LoadHTMLString(Page());
    Show();
}

void WebTest::OnDestroy()
{
    if (m_carrier)
        Destroy(m_carrier);
}

void WebTest::Show()
{
    m_view->Show(true, FadeSeconds);
    ShowState();
}

void WebTest::Close()
{
    if (m_view)
        m_view->Hide();
    ShowState();
}

void WebTest::ShowState()
{
    const QString key =
        m_view && m_view->IsShowing() ? TEXT_KEY("The web view covers the screen") : TEXT_KEY("The web view is hidden");
    viewState.setText(GameEntry::GetLocalText(key));
}

QString WebTest::Page()
{
    // Translated texts are escaped because they go into markup, where a "<" or "&" would otherwise
    // be read as HTML.
    const QString heading = GameEntry::GetLocalText("A web view over the whole screen").toHtmlEscaped();
    const QString close = GameEntry::GetLocalText("Close").toHtmlEscaped();
    const auto colour = [](const char* role) { return ThemeColour(role).name(); };
    // One arg call with six strings fills the places in a single pass, so a "%1" inside a
    // translated text stays as it is. %2, the text colour, serves both the body and the link.
    return QString("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                   "content=\"width=device-width, initial-scale=1\"></head>"
                   "<body style=\"margin: 0; padding: 48px; background: %1; color: %2; font: 32px sans-serif;\">"
                   "<h1 style=\"font-size: 48px;\">%3</h1>"
                   "<p><a id=\"close\" href=\"%4://close\" style=\"display: inline-block; padding: 24px 48px; "
                   "border-radius: 48px; background: %5; color: %2; text-decoration: none;\">%6</a></p></body></html>")
        .arg(colour("background"), colour("text"), heading, CloseScheme, colour("accent"), close);
}
