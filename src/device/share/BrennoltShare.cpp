#include "BrennoltShare.h"

#include "backend/http/HttpClient.h"
#include "platform/devices/ShareSheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"

#include <QSaveFile>

void BrennoltShare::ShareText(const QString& text)
{
    Devices::Get<ShareSheet>().ShareText(text);
}

QString BrennoltShare::SharedPicturePath(const QTime& time)
{
    return Engine::Instance().Folders().data + "/share" + time.toString("mmss") + ".jpg";
}

void BrennoltShare::ShareImage(const QByteArray& picture)
{
    const QString path = SharedPicturePath(QTime::currentTime());
    QSaveFile file(path);
    if (!MakePrivateFolder(QFileInfo(path).path()) || !file.open(QFile::WriteOnly)
        || file.write(picture) != picture.size() || !file.commit())
        throw Error(path + " cannot be written: " + file.errorString());
    Devices::Get<ShareSheet>().ShareMedia(path);
}

void BrennoltShare::ShareImage(const QString& url)
{
    if (url.trimmed().isEmpty())
        return;
    HttpClient::Send(url, HttpMethod::Get, std::nullopt, {}, [](const HttpResponse& response) {
        if (response.IsSuccess())
            ShareImage(response.body);
    });
}

void BrennoltShare::ShareURLWithText(const QString&, const QString& url)
{
    ShareText(url);
}
