#pragma once

#include "platform/engine/Behaviour.h"

#include "platform/devices/WebView.h"
#include "platform/framework/forms/PageState.h"

/// The full-screen host of outside web pages, on the scene object "WebHostView". While it shows no page it lies under
/// "UICanvas"; its openers move it above the forms.
class GameStart : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* activeObj MEMBER activeObj)
    /// Loading until the page has come, failed when it did not; the layout then offers to try again.
    UI_FIELD(LoadState, PageState)
    UI_FIELD(ButtonState, RetryPage)
    UI_FIELD(ButtonState, ClosePage)

public:
    struct OpenH5DataNew {
        QString Title;
        QString Content; ///< The address.
        std::optional<QString> pageID;
    };

    /// What back does in a flow that came from the partner's page: parks the host when it is showing, and otherwise
    /// shows that page in it, above all forms.
    static void TogglePartnerPage();
    /// Finds the host, puts it above every form and opens the page in it. False when this scene has none.
    static bool Open(const OpenH5DataNew& data);

    /// A page that has not come by then is shown as failed, with a retry; should it come later, it shows after all.
    static constexpr float LoadSeconds = 10;

    void OpenWeb(const OpenH5DataNew& data);
    void Close();

    WebView* webView() const { return m_WebHostView; }

    OpenH5DataNew dataNew;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnMessage(const WebViewMessage& message);
    void OnPageFinished(int statusCode, const QString& url);
    void DropWebView();
    void LoadPage();
    void ShowFailure();
    Routine FailUnlessLoaded();

    QPointer<WebView> m_WebHostView;
    QPointer<QQuickItem> webHostViewObject;
    QQuickItem* activeObj = nullptr;
    QPointer<QQuickItem> trParent; ///< Where it returns when it closes.

    QMetaObject::Connection m_pageFinished;
    RoutineHandle m_loadTimeout;
};
