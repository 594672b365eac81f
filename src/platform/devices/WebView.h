#pragma once

#include "platform/engine/Routine.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

/// A message that a page sent by going to an address of a registered scheme, "scheme://path?name=value".
struct WebViewMessage {
    QString Path; ///< In lower case: the web view hands hosts over that way.
    QMap<QString, QString> Args;
    QUrl RawUrl;
};

/// A web view laid over a rectangle of the interface. Its surface, and with it the web engine, is loaded with the
/// first web view, so that a run which shows no page pays nothing for it.
///
/// It lives on the scene object that carries it, and is destroyed with that.
class WebView : public QObject {
    Q_OBJECT

public:
    /// The key of the surface's layout.
    static inline const QString SurfaceLayout = QStringLiteral("WebViewSurface");

    /// What the web engine needs set before the QGuiApplication is made.
    static void PrepareProcess();

    explicit WebView(QQuickItem* carrier);
    ~WebView() override;

    /// Whether the surface could be made; without it every call does nothing.
    bool IsReady() const { return m_surface != nullptr; }

    /// The rectangle that the view covers, and the view's frame brought up to date with it.
    void SetReferenceRect(QQuickItem* rectangle);
    void UpdateFrame();
    /// In units of the carrier. Until the first frame, the view covers its carrier.
    void SetFrame(const QRectF& frame);

    /// Loads an address. With skipEncoding the text is taken as an encoded address, as it stands.
    void Load(const QString& url, bool skipEncoding = false);
    void LoadHTMLString(const QString& html, const QUrl& baseUrl = {});
    void Reload();
    void Stop();

    void Show(bool fade = false, float seconds = 0.4f);
    void Hide(bool fade = false, float seconds = 0.4f);
    bool IsShowing() const;

    void CleanCache();
    void SetBackgroundColor(const QColor& color);
    /// Only pages of these hosts are given what they ask the browser for, such as the camera.
    void AddPermissionTrustDomain(const QString& host);
    /// From now on, going to an address of this scheme sends a message instead.
    void AddUrlScheme(const QString& scheme);
    void SetBackButtonEnabled(bool enabled) { m_backButtonEnabled = enabled; }

    void EvaluateJavaScript(const QString& script, std::function<void(const QVariant&)> done = {});

    /// What a script call should carry: the text as a string literal for single quotes.
    static QString ScriptLiteral(const QString& text);

    QQuickItem* Surface() const { return m_surface; }

    // For the surface.
    Q_INVOKABLE void onNavigationRequested(QObject* request);
    Q_INVOKABLE void onLoadingChanged(const QUrl& url, int status, int errorDomain, int errorCode);
    Q_INVOKABLE bool onPermissionRequested(const QUrl& origin);

signals:
    void OnMessageReceived(const WebViewMessage& message);
    /// After each page has loaded, or failed to: the HTTP status, 200 when all went well.
    void OnPageFinished(int statusCode, const QString& url);

private:
    QPointer<QQuickItem> m_surface;
    QPointer<QQuickItem> m_reference;
    RoutineHandle m_fade;
    QSet<QString> m_schemes;
    QSet<QString> m_trustedHosts;
    bool m_backButtonEnabled = true;
    bool m_carrierGone = false;
};
