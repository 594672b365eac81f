#include "shell/GameEntry.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/ResponseData.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/share/BrennoltShare.h"
#include "shell/forms/UIStack.h"

namespace {

void ShareImage(const ImageResponseData& reply)
{
    GameEntry::UIStack->HideLoadingPop();
    const auto decoded = QByteArray::fromBase64Encoding(reply.data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QImage picture = decoded ? QImage::fromData(*decoded) : QImage();
    if (picture.isNull())
        return GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Sharing failed!"));
    try {
        BrennoltShare::ShareImage(*decoded);
    } catch (const std::exception& error) {
        Log::Warning(QString("The picture was not shared: ") + error.what());
    }
}

void GetImageFail(const ResponseData&)
{
    GameEntry::UIStack->HideLoadingPop();
    GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Sharing failed!"));
}

} // namespace

QString GameEntry::CourseShareUrl(const QString& courseUuid)
{
    QString url = UserData->GetH5_CourseDetailsShareURL() + "?courseUuid=" + courseUuid;
    return url.replace(".html", "_" + UserData->GetLocalAbbData() + ".html");
}

void GameEntry::ShareCourse(const QString& courseName, const QString& courseUuid)
{
    BrennoltShare::ShareURLWithText(courseName, CourseShareUrl(courseUuid));
}

void GameEntry::SharePictureBySettleIntelligentModelData(const QString& videoPlayUuid, const QString& shareKey)
{
    UIStack->ShowLoadingPop("Loading...");
    KorvatoWebAPI::SharePictureBySettleIntelligentModelData(videoPlayUuid, shareKey, ShareImage, GetImageFail);
}

void GameEntry::SharePictureByUserData()
{
    UIStack->ShowLoadingPop("Loading...");
    KorvatoWebAPI::SharePictureByUserData(ShareImage, GetImageFail);
}

void GameEntry::SharePictureByUserHistoryData(const QDateTime& start, const QDateTime& end)
{
    UIStack->ShowLoadingPop("Loading...");
    KorvatoWebAPI::SharePictureByUserHistoryData(start, end, ShareImage, GetImageFail);
}

void GameEntry::SharePictureByUserTimeRankingData(const QDateTime& start, const QDateTime& end)
{
    UIStack->ShowLoadingPop("Loading...");
    KorvatoWebAPI::SharePictureByUserTimeRankingData(start, end, ShareImage, GetImageFail);
}
