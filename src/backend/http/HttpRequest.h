#pragma once

#include "HttpClient.h"
#include "backend/Callbacks.h"
#include "backend/records/ResponseData.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <typeinfo>

class Routine;

/// The one road to the backend. A request answers through its success callback when the status is a success and the
/// envelope's code is 0; anything else goes to the failure callback and is announced as WebRequestFailEvent.
namespace HttpRequest {

/// What requests need of the running app, which installs it. Without it they go without a login, and a failure reaches
/// only its caller.
struct Hooks {
    std::function<HttpHeaders()> loginHeaders; ///< The signed-in user's headers.
    std::function<QString()> userUuid;         ///< Of the signed-in user, for the operations that name the user.
    std::function<void(int status)> failed;    ///< Every failure, after its caller has had it.
};
void Install(Hooks hooks);
HttpHeaders LoginHeaders();
QString UserUuid();

/// The part of answering that depends on the reply's record.
struct Reader {
    const std::type_info& type;
    bool holdsToken = false;                         ///< The body must then stay out of every message.
    bool holdsPersonalData = false;                  ///< So must it then.
    std::function<void(const QJsonObject&)> deliver; ///< Throws when the reply lacks what its caller needs.
};

template <typename Reply>
concept HasData = requires
{
    &Reply::data;
};
template <typename Reply>
concept HoldsToken = Reply::HoldsToken;
template <typename Reply>
concept HoldsPersonalData = Reply::HoldsPersonalData;
template <typename Reply>
concept NeedsList = Reply::NeedsList;

/// A record or a single value in `data` is needed, unless the field is optional. A missing list is an empty one.
template <typename Reply, typename Data = decltype(Reply::data)>
bool HasNeededData(const QJsonValue& data)
{
    const bool isMissing = data.isNull() || data.isUndefined();
    if constexpr (Json::Optional<Data>)
        return true;
    else if constexpr (Json::List<Data>)
        return data.isArray() || (isMissing && !NeedsList<Reply>);
    else if constexpr (Json::Record<Data> || Json::Shared<Data>)
        return data.isObject();
    else
        return !isMissing && !data.isObject() && !data.isArray();
}

template <typename Reply>
Reader ReaderOf(OnSuccess<Reply> ok)
{
    constexpr bool holdsToken = HoldsToken<Reply>;
    const auto deliver = [ok = std::move(ok)](const QJsonObject& json) {
        if constexpr (HasData<Reply>) {
            if (!HasNeededData<Reply>(json.value(QLatin1String("data"))))
                throw Error("The reply has no data.");
        }
        Reply reply;
        Json::Read(json, reply);
        if (holdsToken && reply.msg.isEmpty())
            throw Error("The reply has no token.");
        CallIfSet(ok, reply);
    };
    return {typeid(Reply), holdsToken, HoldsPersonalData<Reply>, deliver};
}

/// The body's JSON object. Throws when it has none.
QJsonObject ParseObject(const QByteArray& body);

/// What a failure callback receives for a response that is no success, and for one whose body is of no use.
ResponseData FailureOf(const HttpResponse& response);
/// Its message, which pages log and may show, carries only the start of the body, and none of a reply that holds a
/// token or personal data.
ResponseData DataError(const HttpResponse& response, const Reader& reader, const std::exception& error);
constexpr qsizetype DataErrorBodyStart = 120;

/// Answers the caller from the response. A reply without an envelope passes only if `acceptsBareData`, as its `data`.
void OnRequestFinished(const HttpResponse& response, const Reader& reader, const OnFailure& fail,
                       bool acceptsBareData = false);

RequestHandle SendRequest(const QString& url, HttpMethod method, const std::optional<HttpForm>& form,
                          const HttpHeaders& header, Reader reader, OnFailure fail);

template <typename Reply = ResponseData>
RequestHandle SendRequest(const QString& url, HttpMethod method, const std::optional<HttpForm>& form,
                          const HttpHeaders& header, OnSuccess<Reply> ok, OnFailure fail)
{
    return SendRequest(url, method, form, header, ReaderOf(std::move(ok)), std::move(fail));
}

/// Fetches a body as it is, reporting the progress as a text ten times a second. It ends unanswered with its scene.
void Download(const QString& url, HttpMethod method, const std::optional<HttpForm>& form, const HttpHeaders& header,
              OnSuccess<QByteArray> ok, OnFailure fail, OnSuccess<QString> downloadStatus);
/// The same, for a host of the caller's choice.
Routine DownloadRoutine(QString url, HttpMethod method, std::optional<HttpForm> form, HttpHeaders header,
                        OnSuccess<QByteArray> ok, OnFailure fail, OnSuccess<QString> downloadStatus);

} // namespace HttpRequest
