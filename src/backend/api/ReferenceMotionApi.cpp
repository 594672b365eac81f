#include "CourseApi.h"

#include "Operation.h"
#include "backend/records/CourseRecords.h"
#include "motion/model/DetectRedis.h"

namespace KorvatoWebAPI {

void GetSSIModel(const QString& videoUuid, OnSuccess<SSIResponeData> ok, OnFailure fail)
{
    static const QString path = "/vexo-api/detect/getSSIModel";
    const HttpForm form{{"videoUuid", videoUuid}};
    Log::Debug("____GetSSIModel____");

    const auto fallBack = [=] {
        Log::Warning("解析失败，嘗試旧方法");
        Post(path, form, Token, ok, fail);
    };
    const auto onBody = [=](const QByteArray& body) {
        Log::Debug("SSIDataLenght: " + QString::number(body.size()));
        if (body.isEmpty())
            return fallBack();
        HttpRequest::OnRequestFinished({200, {}, body}, HttpRequest::ReaderOf(ok), fail, /*acceptsBareData=*/true);
    };
    const auto onFailure = [=](const ResponseData& failure) {
        if (QList{HttpResponse::Unfinished, 400, 405, 500}.contains(failure.code))
            return fallBack();
        CallIfSet(fail, failure);
    };
    HttpRequest::Download(SplicingServeAddressFullApiURL(path), HttpMethod::Get, form, HeadersOf(Token), onBody,
                          onFailure, Log::Debug);
}

} // namespace KorvatoWebAPI
