/*
 * Sends HTTP requests and answers each through a completion that runs from the event loop. Each
 * request is a Transfer, a child of the one network manager; it starts itself, goes from Start to
 * Finish again for every redirect it follows, calls its completion and deletes itself. Callers
 * hold only a RequestHandle, which can abort it. Transfer::Pending counts those not yet answered,
 * and Drain runs the event loop until it reaches zero or time runs out.
 */
#include "HttpClient.h"

#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

// The fifth redirect is still followed; at a sixth, the redirect response itself goes to the
// completion.
constexpr int MostRedirects = 5;

// The application owns the manager, so it is destroyed with the application and not during static
// destruction. The QPointer turns null then, and a later call would create a new manager instead
// of using a dead one.
QNetworkAccessManager& Network()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

bool IsSameOrigin(const QUrl& a, const QUrl& b)
{
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

/// Qt calls an HTTP error status an error too. Its own, below 100, mean that the response never arrived whole.
HttpResponse ResponseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A complete 404 carries a Qt error above 99 and is kept with its body. A 200 or a 404 whose
    // connection broke off carries one below 100 and is reported as unfinished.
    const bool isWhole = reply.error() == QNetworkReply::NoError
                      || (status >= 400 && reply.error() > QNetworkReply::UnknownNetworkError);
    if (status == 0 || !isWhole)
        return {};
    return {status, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), reply.readAll()};
}

/// One request, from the first byte sent to the completion, across its redirects.
class Transfer : public QObject {
public:
    struct Request {
        QUrl url;
        HttpMethod method;
        HttpForm::Body body;
        HttpHeaders header;
    };

    static inline int Pending = 0;

    Transfer(Request request, HttpClient::Completion completion)
        : QObject(&Network())
        , m_request(std::move(request))
        , m_completion(std::move(completion))
    {
        ++Pending;
        // Starting in the constructor is possible because Finish is queued: the completion cannot
        // run before the caller has its handle.
        Start();
    }

    void Abort()
    {
        // The flag is set first and also counts when the reply is already complete but Finish is
        // still queued: the completion then gets an unfinished response. Its status of -1 is no
        // redirect either, so nothing further is sent.
        m_isAborted = true;
        if (m_reply)
            m_reply->abort();
    }

private:
    void Start()
    {
        QNetworkRequest request(m_request.url);
        // Qt must not follow redirects itself, or Redirect could not drop the headers or refuse
        // the target.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(int(HttpClient::TimeOut.count()));
        for (const auto& [name, value] : std::as_const(m_request.header)) {
            // The token came from outside; with a line break in it, it could write headers of its own.
            if (!value.isEmpty() && !value.contains('\r') && !value.contains('\n'))
                request.setRawHeader(name.toUtf8(), value.toUtf8());
        }
        if (m_request.method == HttpMethod::Get) {
            m_reply = Network().get(request);
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader, m_request.body.contentType);
            m_reply = Network().post(request, m_request.body.data);
        }
        // Replies, including those of earlier redirects, live as long as the transfer and are
        // deleted with it.
        m_reply->setParent(this);
        // Queued, so that an abort does not answer inside the call that asked for it.
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::Finish, Qt::QueuedConnection);
    }

    void Finish()
    {
        // Clearing m_reply keeps an Abort called from the completion away from a finished reply.
        // The reference stays valid, since the transfer still owns the reply.
        QNetworkReply& reply = *std::exchange(m_reply, nullptr);
        const HttpResponse response = m_isAborted ? HttpResponse() : ResponseOf(reply);
        if (Redirect(response.status, reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()))
            return Start();
        // Counted down before the completion, so that a Drain called from there does not wait for
        // this transfer.
        --Pending;
        Guard([&] { m_completion(response); });
        deleteLater();
    }

    /// Points the request at the new place, unless the response is no redirect or one that must not be followed.
    bool Redirect(int status, const QUrl& location)
    {
        // 307 and 308 repeat the request with its method and body; 301, 302 and 303 turn it into a
        // GET.
        const bool keepsMethod = status == 307 || status == 308;
        if (!(keepsMethod || (status >= 301 && status <= 303)) || location.isEmpty() || ++m_redirects > MostRedirects)
            return false;
        const QUrl target = m_request.url.resolved(location);
        // A step from https down to http is refused, while http to http and http to https are
        // allowed. After a refusal the completion receives the redirect response.
        if (target.scheme() != "https" && target.scheme() != m_request.url.scheme())
            return false;
        // The comparison needs the old address, so it comes before m_request.url changes. Headers
        // once dropped do not return, even if a later redirect leads back.
        if (!IsSameOrigin(target, m_request.url))
            m_request.header.clear();
        if (!keepsMethod)
            m_request.method = HttpMethod::Get;
        m_request.url = target;
        return true;
    }

    Request m_request;
    HttpClient::Completion m_completion;
    QNetworkReply* m_reply = nullptr;
    int m_redirects = 0;
    bool m_isAborted = false;
};

} // namespace

void RequestHandle::Abort() const
{
    if (auto* transfer = dynamic_cast<Transfer*>(m_transfer.data()))
        transfer->Abort();
}

RequestHandle HttpClient::Send(const QString& url, HttpMethod method, const std::optional<HttpForm>& form,
                               const HttpHeaders& header, Completion completion)
{
    // A GET without a form keeps its address untouched, and a POST without one sends an empty
    // URL-encoded body.
    Transfer::Request request{QUrl(url), method, {}, header};
    if (method == HttpMethod::Post)
        request.body = form.value_or(HttpForm()).ToBody();
    else if (form)
        request.url = QUrl(url + '?' + form->ToQuery());
    return RequestHandle(new Transfer(std::move(request), std::move(completion)));
}

RequestHandle HttpClient::Post(const QString& url, HttpForm::Body body, Completion completion)
{
    return Post(url, std::move(body), {}, std::move(completion));
}

RequestHandle HttpClient::Post(const QString& url, HttpForm::Body body, const HttpHeaders& header,
                               Completion completion)
{
    return RequestHandle(new Transfer({QUrl(url), HttpMethod::Post, std::move(body), header}, std::move(completion)));
}

void HttpClient::Drain(std::chrono::milliseconds limit)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the loop below, which could otherwise sleep past the limit when no
    // other event arrives.
    deadline.start(limit);
    while (Transfer::Pending > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    if (Transfer::Pending == 0)
        return;
    // What is still under way is given up, and its network objects go now rather than be left behind.
    for (QObject* child : Network().children()) {
        if (auto* const transfer = dynamic_cast<Transfer*>(child))
            transfer->Abort();
    }
    // Aborted transfers still answer through queued calls, so the loop has to run once more for
    // their completions.
    deadline.start(std::chrono::milliseconds(200));
    while (Transfer::Pending > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // processEvents can leave deleteLater requests waiting for an outer event loop, so they are
    // carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
