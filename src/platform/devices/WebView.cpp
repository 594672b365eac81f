/*
 * Drives a web engine surface that is instantiated as a layout and reached only through its
 * properties and invokable methods. The surface gets this object as its bridge and calls back
 * through the on... methods, which turn navigation to registered schemes into messages, report
 * finished loads and decide on permissions. Script results take another way, through a
 * ScriptAnswer for each call. Where the surface could not be made, the calls that need it return
 * without effect.
 */
#include "WebView.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QUrlQuery>

#include <unistd.h>

// Each variable is filled in only when it is not set yet, so a value from the environment wins.
void WebView::PrepareProcess()
{
    // The web view is loaded on demand, and then shares the window's graphics context.
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to start as root inside its sandbox; a user's run keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No calls home: the app's pages need none of these.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-quic --disable-sync");
}

namespace {

// The engine's values of a page load's status and of an error's kind.
enum LoadStatus { LoadStarted = 0, LoadStopped = 1, LoadSucceeded = 2, LoadFailed = 3 };
constexpr int HttpErrorDomain = 4;

} // namespace

/// Receives the result of one script, which the engine hands to a script function.
class ScriptAnswer : public QObject {
    Q_OBJECT

public:
    ScriptAnswer(std::function<void(const QVariant&)> done, QObject* parent)
        : QObject(parent)
        , m_done(std::move(done))
    {
    }

    // Wraps this object in a plain script function of one argument, the form in which
    // runJavaScript takes its callback. C++ ownership keeps the script engine's garbage collector
    // from deleting the object, which goes after its answer or with its parent, the web view.
    QJSValue Function(QJSEngine& engine)
    {
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        QJSValue make = engine.evaluate("(function (answer) { return function (result) { answer.take(result); }; })");
        return make.call({engine.newQObject(this)});
    }

    Q_INVOKABLE void take(const QVariant& result)
    {
        const auto done = std::move(m_done);
        // Deletion is deferred because the script engine is still inside a call on this object,
        // and is asked for before done runs, so it happens whatever done does.
        deleteLater();
        if (done)
            Guard([&] { done(result); });
    }

private:
    std::function<void(const QVariant&)> m_done;
};

WebView::WebView(QQuickItem* carrier)
    : QObject(carrier)
{
    // A QObject emits destroyed before it deletes its children, and this view is a child of the
    // carrier, so the flag is already set when the destructor below reads it.
    connect(carrier, &QObject::destroyed, this, [this] { m_carrierGone = true; });
    m_surface = Assets::Instance().Instantiate(AssetKind::Template, SurfaceLayout, carrier,
                                               {{"bridge", QVariant::fromValue<QObject*>(this)}});
    if (!m_surface) {
        Log::Error("There is no web view on this system");
        return;
    }
    m_surface->setProperty(SealedItem, true);
    m_surface->setVisible(false);
    FillParent(m_surface);
}

WebView::~WebView()
{
    // The fade's step captures this, so it must not run on after the view is gone.
    m_fade.Stop();
    // When its carrier goes, the surface goes with it, and may already be half way.
    if (m_surface && !m_carrierGone)
        Destroy(m_surface);
}

void WebView::SetReferenceRect(QQuickItem* rectangle)
{
    m_reference = rectangle;
    UpdateFrame();
}

// Takes the rectangle as it stands now. Nothing here follows its later moves or changes of size,
// so this has to be called again after them.
void WebView::UpdateFrame()
{
    if (!m_surface || !m_reference || !m_surface->parentItem())
        return;
    SetFrame(m_reference->mapRectToItem(m_surface->parentItem(), m_reference->boundingRect()));
}

void WebView::SetFrame(const QRectF& frame)
{
    if (!m_surface)
        return;
    // An anchored item ignores a position and size set by hand, so the fill is cleared first.
    m_surface->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue<QQuickItem*>(nullptr));
    m_surface->setPosition(frame.topLeft());
    m_surface->setSize(frame.size());
}

void WebView::Load(const QString& url, bool skipEncoding)
{
    if (m_surface)
        m_surface->setProperty("url", skipEncoding ? QUrl::fromEncoded(url.toUtf8()) : QUrl(url));
}

void WebView::LoadHTMLString(const QString& html, const QUrl& baseUrl)
{
    if (m_surface)
        QMetaObject::invokeMethod(m_surface, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, baseUrl));
}

void WebView::Reload()
{
    if (m_surface)
        QMetaObject::invokeMethod(m_surface, "reload");
}

void WebView::Stop()
{
    if (m_surface)
        QMetaObject::invokeMethod(m_surface, "stop");
}

void WebView::Show(bool fade, float seconds)
{
    if (!m_surface)
        return;
    // A fade still running would go on writing its own opacity over the one set here.
    m_fade.Stop();
    m_surface->setVisible(true);
    // The opacity is set outright because an earlier fade may have been broken off by Hide at,
    // say, 0.3.
    if (!fade)
        return m_surface->setOpacity(1);
    m_fade = StartRoutine(this, Tween<float>(0, 1, seconds, [this](float opacity) {
                              if (m_surface)
                                  m_surface->setOpacity(opacity);
                          }));
}

void WebView::Hide(bool, float)
{
    // A page that fades out would still take clicks meanwhile.
    m_fade.Stop();
    if (m_surface)
        m_surface->setVisible(false);
}

bool WebView::IsShowing() const
{
    // This is the effective visibility: false also while an item above the surface is hidden, but
    // true from the first moment of a fade.
    return m_surface && m_surface->isVisible();
}

void WebView::CleanCache()
{
    if (!m_surface)
        return;
    // Clears the HTTP cache alone; cookies stay.
    if (QObject* const profile = m_surface->property("profile").value<QObject*>())
        QMetaObject::invokeMethod(profile, "clearHttpCache");
}

void WebView::SetBackgroundColor(const QColor& color)
{
    if (m_surface)
        m_surface->setProperty("backgroundColor", color);
}

void WebView::AddPermissionTrustDomain(const QString& host)
{
    m_trustedHosts.insert(host.toLower());
}

void WebView::AddUrlScheme(const QString& scheme)
{
    m_schemes.insert(scheme.toLower());
}

// Without a surface done is never called, so a caller must not wait for it.
void WebView::EvaluateJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (!m_surface)
        return;
    if (!done) {
        QMetaObject::invokeMethod(m_surface, "runJavaScript", Q_ARG(QString, script));
        return;
    }
    // The engine answers through a script function; this object takes its place.
    auto* const answer = new ScriptAnswer(std::move(done), this);
    QMetaObject::invokeMethod(m_surface, "runJavaScript", Q_ARG(QString, script),
                              Q_ARG(QJSValue, answer->Function(Assets::Instance().Qml())));
}

QString WebView::ScriptLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\\' || code == '\'' || code == '"') {
            literal += u'\\';
            literal += character;
        } else if (code < 0x20 || code == 0x2028 || code == 0x2029 || code == '<' || code == '>') {
            literal += QString("\\u%1").arg(int(code), 4, 16, QChar('0'));
        } else {
            literal += character;
        }
    }
    return literal;
}

void WebView::onNavigationRequested(QObject* request)
{
    const QUrl url = request->property("url").toUrl();
    const QString scheme = url.scheme().toLower();
    // These go on as ordinary page loads. As they are tested first, registering one of them with
    // AddUrlScheme yields no messages.
    if (scheme == "http" || scheme == "https" || scheme == "about" || scheme == "data")
        return;
    // Anything else is never handed to the system; it may be one of our messages.
    QMetaObject::invokeMethod(request, "reject");
    if (!m_schemes.contains(scheme))
        return;
    WebViewMessage message{.Path = url.host().toLower() + url.path(), .RawUrl = url};
    if (message.Path.endsWith('/'))
        message.Path.chop(1);
    // Where a name occurs twice, the last value stays.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        message.Args.insert(name, value);
    emit OnMessageReceived(message);
}

// A page answered with 404 is reported as 404, and a failure outside HTTP, such as an unknown
// host, as -1. Starting and stopping report nothing.
void WebView::onLoadingChanged(const QUrl& url, int status, int errorDomain, int errorCode)
{
    if (status == LoadSucceeded)
        emit OnPageFinished(200, url.toString());
    else if (status == LoadFailed && m_schemes.contains(url.scheme().toLower()))
        return; // A message, which was taken for a page.
    else if (status == LoadFailed)
        emit OnPageFinished(errorDomain == HttpErrorDomain ? errorCode : -1, url.toString());
}

bool WebView::onPermissionRequested(const QUrl& origin)
{
    return m_trustedHosts.contains(origin.host().toLower());
}

#include "WebView.moc"
