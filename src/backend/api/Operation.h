#pragma once

#include "ApiBasics.h"
#include "backend/http/HttpRequest.h"

/// The words in which the operations are written. For the files of this folder only.
namespace KorvatoWebAPI {

enum HeaderMode {
    NoToken,
    Token,
    Signed, ///< The token, and a signature over the fields.
};

constexpr std::nullopt_t NoForm = std::nullopt;

/// A field with one of these values is left out unless the value is what the name says.
inline FormValue IfNotEmpty(const QString& text)
{
    return text.isEmpty() ? FormValue() : FormValue(text);
}

FormValue IfNotNegative(auto number)
{
    return number >= 0 ? FormValue(number) : FormValue();
}

FormValue IfPositive(auto number)
{
    return number > 0 ? FormValue(number) : FormValue();
}

HttpHeaders HeadersOf(HeaderMode mode, const std::optional<HttpForm>& form = {});

RequestHandle Send(HttpMethod method, const QString& path, const std::optional<HttpForm>& form, HeaderMode mode,
                   HttpRequest::Reader reader, const OnFailure& fail);

template <typename Reply = ResponseData>
RequestHandle Get(const QString& path, const std::optional<HttpForm>& form, HeaderMode mode,
                  const OnSuccess<Reply>& ok = {}, const OnFailure& fail = {})
{
    return Send(HttpMethod::Get, path, form, mode, HttpRequest::ReaderOf(ok), fail);
}

template <typename Reply = ResponseData>
RequestHandle Post(const QString& path, const std::optional<HttpForm>& form, HeaderMode mode,
                   const OnSuccess<Reply>& ok = {}, const OnFailure& fail = {})
{
    return Send(HttpMethod::Post, path, form, mode, HttpRequest::ReaderOf(ok), fail);
}

/// Uploads differ from other requests: the envelope's code means nothing, and their failures are not announced.
void Upload(const QString& path, HttpForm::File file, HeaderMode mode, const OnSuccess<UploadImgResponeData>& ok,
            const OnFailure& fail);

/// Fails an operation before anything is sent.
void Refuse(const QString& reason, const OnFailure& fail);

} // namespace KorvatoWebAPI
