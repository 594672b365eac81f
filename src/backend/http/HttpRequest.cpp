/*
 * Sends requests through HttpClient and turns responses into typed replies, failures or raw bytes.
 * SendRequest passes the response to OnRequestFinished, which checks the HTTP status, then the
 * reply's code, and calls either the reader or the failure callback. Download runs
 * DownloadRoutine, which polls for the response and reports progress. The installed hooks supply
 * login headers and the user's identifier, and hear of failures from both paths.
 */
#include "HttpRequest.h"

#include "platform/engine/Routine.h"
#include "shell/pools/GlobalCoroutine.h"

#include <QJsonDocument>
#include <QScopeGuard>

#include <boost/core/demangle.hpp>

namespace HttpRequest {

namespace {

constexpr float ProgressInterval = 0.1f;

// A static inside the function is built at first use, so it exists whichever source file asks
// first.
Hooks& Installed()
{
    static Hooks hooks;
    return hooks;
}

void Announce(int status)
{
    if (Installed().failed)
        Installed().failed(status);
}

// The request's own callback runs before the installed hook, which learns only the HTTP status.
void Fail(const ResponseData& failure, int status, const OnFailure& fail)
{
    Guard([&] { CallIfSet(fail, failure); });
    Announce(status);
}

ResponseData ReadEnvelope(const QJsonObject& json)
{
    // The code is read into a value that no int can be, or a missing one would pass for success.
    qint64 code = std::numeric_limits<qint64>::max();
    Json::Read(json.value(QLatin1String("code")), code);
    // A code of 5000000000 is rejected here as well, since it does not fit an int either.
    if (!std::in_range<int>(code))
        throw Error("The reply has no code.");
    ResponseData envelope;
    Json::Read(json, envelope);
    return envelope;
}

} // namespace

void Install(Hooks hooks)
{
    Installed() = std::move(hooks);
}

// Without an installed hook there are no login headers, and the request can still be sent.
HttpHeaders LoginHeaders()
{
    return Installed().loginHeaders ? Installed().loginHeaders() : HttpHeaders();
}

QString UserUuid()
{
    return Installed().userUuid ? Installed().userUuid() : QString();
}

QJsonObject ParseObject(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A null document means that parsing failed; any other document that is no object is reported
    // as a list.
    if (!document.isObject())
        throw Error(document.isNull() ? "The reply is not JSON: " + error.errorString() : "The reply is a list.");
    return document.object();
}

// The message is the server's body, or a fixed text when no whole response arrived; the code is
// the HTTP status, or -1 then.
ResponseData FailureOf(const HttpResponse& response)
{
    return {response.IsFinished() ? QString::fromUtf8(response.body) : "Request Fail!", response.status};
}

ResponseData DataError(const HttpResponse& response, const Reader& reader, const std::exception& error)
{
    QString body;
    // For replies that hold a token or personal data the body stays out of the message, which then
    // names only the type and the error.
    if (!reader.holdsToken && !reader.holdsPersonalData) {
        // A reply can be megabytes: only its start says what came back.
        body = QString::fromUtf8(response.body.left(DataErrorBodyStart * 4));
        // A UTF-8 character takes at most four bytes, so four times the limit in bytes is enough
        // to fill it.
        if (body.size() > DataErrorBodyStart) {
            // If the last character kept were the first half of a surrogate pair, the cut moves
            // one back so that the pair is not split.
            const qsizetype cut =
                body[DataErrorBodyStart - 1].isHighSurrogate() ? DataErrorBodyStart - 1 : DataErrorBodyStart;
            body = body.left(cut) + "...";
        }
    }
    const QString type = QString::fromStdString(boost::core::demangle(reader.type.name()));
    return {"data error:" + body + "ToType:" + type + error.what(), response.status};
}

void OnRequestFinished(const HttpResponse& response, const Reader& reader, const OnFailure& fail, bool acceptsBareData)
{
    if (!response.IsSuccess())
        return Fail(FailureOf(response), response.status, fail);
    try {
        const QJsonObject json = ParseObject(response.body);
        // The bare object is wrapped under "data", so that the reader finds it where an envelope
        // would have it.
        if (acceptsBareData && !json.contains(QLatin1String("code")))
            return reader.deliver({{"data", json}});
        const ResponseData envelope = ReadEnvelope(json);
        if (envelope.code == 0)
            return reader.deliver(json);
        // The caller gets the server's own code and message, while the hook gets the HTTP status,
        // which is a success such as 200 here.
        CallIfSet(fail, envelope);
        Announce(response.status);
    } catch (const std::exception& error) {
        Fail(DataError(response, reader, error), response.status, fail);
    }
}

RequestHandle SendRequest(const QString& url, HttpMethod method, const std::optional<HttpForm>& form,
                          const HttpHeaders& header, Reader reader, OnFailure fail)
{
    // The completion owns the reader and the failure callback, because it runs after SendRequest
    // has returned.
    return HttpClient::Send(url, method, form, header,
                            [reader = std::move(reader), fail = std::move(fail)](const HttpResponse& response) {
                                OnRequestFinished(response, reader, fail);
                            });
}

void Download(const QString& url, HttpMethod method, const std::optional<HttpForm>& form, const HttpHeaders& header,
              OnSuccess<QByteArray> ok, OnFailure fail, OnSuccess<QString> downloadStatus)
{
    CoroutineNotBehavior::StartCoroutine(DownloadRoutine(url, method, form, header, ok, fail, downloadStatus),
                                         /*persistent=*/false);
}

// The parameters are taken by value because the routine outlives the call that created it;
// references could dangle after the first co_await.
Routine DownloadRoutine(QString url, HttpMethod method, std::optional<HttpForm> form, HttpHeaders header,
                        OnSuccess<QByteArray> ok, OnFailure fail, OnSuccess<QString> downloadStatus)
{
    // The completion shares this slot, so it can still write to it when the routine has already
    // been destroyed.
    const auto arrived = std::make_shared<std::optional<HttpResponse>>();
    const RequestHandle request =
        HttpClient::Send(url, method, form, header, [arrived](const HttpResponse& response) { *arrived = response; });
    // Aborts the request if the routine is destroyed while waiting. After a normal end the
    // response is already in, and the abort changes nothing.
    const auto stopWithRoutine = qScopeGuard([request] { request.Abort(); });

    // The slot is checked every tenth of a second. The first report is "..", and each later one is
    // a dot longer.
    for (QString progress = "."; !*arrived;) {
        co_await Seconds(ProgressInterval);
        CallIfSet(downloadStatus, progress += '.');
    }

    const HttpResponse& response = **arrived;
    if (response.IsSuccess()) {
        CallIfSet(ok, response.body);
        CallIfSet(downloadStatus, "Download Scuess");
        co_return;
    }
    const ResponseData failure = FailureOf(response);
    // A transport error or time-out brings no status text, only the failure below.
    if (response.IsFinished()) {
        CallIfSet(downloadStatus,
                  QString("Request finished Successfully, but the server sent an error. Status Code: %1-%2 Message: %3")
                      .arg(QString::number(response.status), response.reason, failure.msg));
    }
    Fail(failure, response.status, fail);
}

} // namespace HttpRequest
