#pragma once

#include "shell/forms/UIViewForm.h"

#include "platform/devices/WebView.h"
#include "platform/framework/forms/PageState.h"

/// A web page inside the app, with its title bar: an address, or an HTML body. Its page can send messages on the
/// scheme "korvato"; the partner's evaluation page, from a trusted host, is given the login.
class H5UIView : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Title)
    UI_FIELD(ObjectState, loading)
    /// Loading until the page has come, failed when it did not; the layout then offers to try again.
    UI_FIELD(LoadState, PageState)
    UI_FIELD(ButtonState, RetryPage)
    Q_PROPERTY(QQuickItem* webHostViewRect MEMBER webHostViewRect)
    Q_PROPERTY(QString htmlPreString MEMBER HtmlPreString)
    Q_PROPERTY(QString htmlEndString MEMBER HtmlEndString)

public:
    enum class OpenH5Type { URL = 0, HTMLString = 1 };

    struct OpenH5Data {
        OpenH5Data(OpenH5Type type, QString title, QString content, bool multiLanguage = false);
        OpenH5Data(OpenH5Type type, QString title, QString content, QString pageID);
        /// A page of HTML under the title "Course Introduction".
        explicit OpenH5Data(QString content);

        OpenH5Type OpenType;
        QString Title;
        QString Content;
        bool multi_language = false;
        std::optional<QString> pageID;
    };

    /// The file name in an address, without its folder, extension or query.
    static QString URLSplit(const QString& url);
    /// Downloads a file into the folder "Excel" of the app's data; a name that would lead out of it is refused.
    Routine SaveAssetBundle(QString path, QString filename, std::function<void()> DownLoad);
    static void OpenFile(const QString& path);

    /// The script call `name('argument');`, with the argument written as a literal.
    static QString ScriptCall(const QString& name, const QString& argument);
    /// What the partner's page is given: the login and the key of the exercise-standard service.
    static std::optional<QString> PartnerLogin(const QString& pageTitle, const QUrl& pageUrl);
    /// Where the system may be sent from a page: only to web addresses.
    static bool MayOpenWithSystem(const QUrl& url);

    /// A page that has not come by then is shown as failed, with a retry; should it come later, it shows after all.
    static constexpr float LoadSeconds = 10;

    WebView* webView() const { return webHostView; }

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void InternalSetVisible(bool visible) override;
    void OnStartShowUI() override { _updateWebFrame = true; }
    void OnFinishedShowUI() override { _updateWebFrame = true; }
    void OnStartHideUI() override { _updateWebFrame = true; }
    void OnFinishedHideUI() override { _updateWebFrame = true; }

private:
    void OnMessage(const WebViewMessage& message);
    void OnPageFinished(int statusCode, const QString& url);
    void DropWebView();
    void LoadPage();
    void ShowFailure();
    Routine FailUnlessLoaded();

    QPointer<QQuickItem> webHostViewObject;
    QPointer<WebView> webHostView;
    QQuickItem* webHostViewRect = nullptr;
    QString HtmlPreString;
    QString HtmlEndString;
    bool _updateWebFrame = false;
    std::optional<OpenH5Data> m_request;
    RoutineHandle m_loadTimeout;
};
