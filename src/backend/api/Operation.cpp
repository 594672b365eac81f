#include "Operation.h"

#include "backend/DeploymentSettings.h"
#include "backend/http/KorvatoWebAPISetting.h"
#include "shell/MiscUtils.h"

QString ToString(MobileSystem system)
{
    return system == MobileSystem::Android ? "Android" : "Apple";
}

namespace KorvatoWebAPI {

namespace {

/// The fields in the order of their names, unescaped, and then the application key.
QString Signature(const HttpForm& form)
{
    auto fields = form.Fields();
    std::ranges::sort(fields);
    QString text;
    for (const auto& [name, value] : fields)
        text += name + '=' + value + '&';
    return MiscUtils::MD5Encrypt32Small(text + Deployment().ExamAppKey);
}

/// Without an address set every request fails as one that did not finish.
KorvatoWebAPIAddr Addresses()
{
    return KorvatoWebAPISetting::GetKorvatoWepApiAddr().value_or(KorvatoWebAPIAddr());
}

} // namespace

QString ServeAddress()
{
    return Addresses().ServeAddress;
}

QString WebSocketAddress()
{
    return Addresses().WebSocketAddress;
}

QString SplicingServeAddressFullApiURL(const QString& path)
{
    return ServeAddress() + path;
}

HttpHeaders HeadersOf(HeaderMode mode, const std::optional<HttpForm>& form)
{
    HttpHeaders header;
    if (mode != NoToken)
        header = HttpRequest::LoginHeaders();
    if (mode == Signed)
        header.emplace_back("PARAM-SIGN", Signature(form.value()));
    return header;
}

RequestHandle Send(HttpMethod method, const QString& path, const std::optional<HttpForm>& form, HeaderMode mode,
                   HttpRequest::Reader reader, const OnFailure& fail)
{
    return HttpRequest::SendRequest(SplicingServeAddressFullApiURL(path), method, form, HeadersOf(mode, form),
                                    std::move(reader), fail);
}

void Upload(const QString& path, HttpForm::File file, HeaderMode mode, const OnSuccess<UploadImgResponeData>& ok,
            const OnFailure& fail)
{
    const HttpRequest::Reader reader = HttpRequest::ReaderOf<UploadImgResponeData>([ok](const auto& upload) {
        if (upload.fileUuId.isEmpty())
            throw Error("The reply names no file.");
        CallIfSet(ok, upload);
    });
    const auto answer = [reader, fail](const HttpResponse& response) {
        if (!response.IsSuccess())
            return CallIfSet(fail, HttpRequest::FailureOf(response));
        try {
            reader.deliver(HttpRequest::ParseObject(response.body));
        } catch (const std::exception& error) {
            CallIfSet(fail, HttpRequest::DataError(response, reader, error));
        }
    };
    HttpForm form;
    form.AddBinaryData(std::move(file));
    HttpClient::Send(SplicingServeAddressFullApiURL(path), HttpMethod::Post, form, HeadersOf(mode), answer);
}

void Refuse(const QString& reason, const OnFailure& fail)
{
    CallIfSet(fail, ResponseData{reason, 500});
}

} // namespace KorvatoWebAPI
