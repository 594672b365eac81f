#pragma once

#include "HttpForm.h"
#include "RequestHandle.h"
#include "backend/KorvatoConfig.h"

#include <chrono>
#include <functional>

enum class HttpMethod { Get, Post };

/// Names and values, in order. An entry without a value is not sent.
using HttpHeaders = QList<std::pair<QString, QString>>;

struct HttpResponse {
    static constexpr int Unfinished = -1;

    int status = Unfinished; ///< Unfinished after a transport error, an abort or a time-out.
    QString reason;
    QByteArray body;

    bool IsFinished() const { return status != Unfinished; }
    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
};

/// Carries requests over the network. It verifies TLS, and follows redirects without ever taking a request's headers to
/// another origin.
namespace HttpClient {

/// Called exactly once, from the event loop.
using Completion = std::function<void(const HttpResponse&)>;

/// How long a request may go without a byte moving.
inline std::chrono::milliseconds TimeOut = std::chrono::seconds(KorvatoConfig::WebRequestimeOut);

/// The form becomes the query of a GET and the body of a POST.
RequestHandle Send(const QString& url, HttpMethod method, const std::optional<HttpForm>& form,
                   const HttpHeaders& header, Completion completion);
RequestHandle Post(const QString& url, HttpForm::Body body, Completion completion);
RequestHandle Post(const QString& url, HttpForm::Body body, const HttpHeaders& header, Completion completion);

/// Runs the event loop until all requests are answered or the time is up, so that the last ones leave before the app
/// ends.
void Drain(std::chrono::milliseconds limit);

} // namespace HttpClient
