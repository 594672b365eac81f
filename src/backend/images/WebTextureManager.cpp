#include "WebTextureManager.h"

#include "backend/http/HttpClient.h"
#include "platform/engine/Engine.h"
#include "platform/framework/forms/PageState.h"
#include "shell/pools/GlobalCoroutine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQuickItem>

namespace {

/// The address that an image last asked for, so that an answer which comes late is not shown over a newer one.
constexpr char AskedFor[] = "webImageUrl";

} // namespace

WebTextureManager::Caches& WebTextureManager::State()
{
    static Caches caches = [] {
        Caches fresh;
        fresh.CacheTextureDirPath = Engine::Instance().Folders().data;
        return fresh;
    }();
    return caches;
}

QString WebTextureManager::GetStringMD5(const QString& text, bool cache)
{
    Caches& state = State();
    if (const auto known = state.CacheMD5.constFind(text); known != state.CacheMD5.constEnd())
        return *known;
    const QString digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    if (cache)
        state.CacheMD5.insert(text, digest);
    return digest;
}

QString WebTextureManager::GetLocalFilePathFromURL(const QString& url)
{
    return State().CacheTextureDirPath + '/' + GetStringMD5(url, true);
}

bool WebTextureManager::TextureExistsLocal(const QString& url)
{
    return QFile::exists(GetLocalFilePathFromURL(url));
}

void WebTextureManager::GetTexture2D(const QString& url, Callback callback)
{
    if (url.isEmpty())
        return callback({});
    // A job that waits for no file frees its worker at once; the download answers later.
    auto job = [](QString url, Callback callback) -> Routine {
        Caches& state = State();
        if (const auto cached = state.CacheTexture2D.constFind(url); cached != state.CacheTexture2D.constEnd()) {
            const QImage texture = *cached;
            callback(texture);
        } else if (TextureExistsLocal(url)) {
            co_await NextFrame(); // Reading a file takes the worker for a while.
            InternalGetLocalTexture(GetLocalFilePathFromURL(url), url, callback, true);
        } else {
            RequestTexture(url, callback);
        }
    };
    // While the app quits, lists that are torn down may still lay out rows: their pictures never come.
    if (GlobalCoroutine* const host = GlobalCoroutine::Instance())
        host->AddTextureRequest(job(url, std::move(callback)));
}

/// The kept picture of the address when it shows the same: a picture that two requests fetched at once is held once.
QImage WebTextureManager::Shared(const QString& url, const QImage& texture)
{
    const auto kept = State().CacheTexture2D.constFind(url);
    return kept != State().CacheTexture2D.constEnd() && *kept == texture ? *kept : texture;
}

void WebTextureManager::InternalGetLocalTexture(const QString& path, const QString& url, const Callback& callback,
                                                bool cache)
{
    const QImage texture = Shared(url, QImage(path));
    if (!texture.isNull() && cache && !State().CacheTexture2D.contains(url))
        State().CacheTexture2D.insert(url, texture);
    callback(texture);
}

void WebTextureManager::RequestTexture(const QString& url, Callback callback)
{
    HttpClient::Send(url, HttpMethod::Get, std::nullopt, {}, [url, callback](const HttpResponse& response) {
        const QImage texture = Shared(url, response.IsSuccess() ? QImage::fromData(response.body) : QImage());
        if (!texture.isNull())
            State().CacheTexture2D.insert(url, texture);
        Guard([&] { callback(texture); });
    });
}

void WebTextureManager::GetSprite(const QString& url, Callback callback)
{
    if (url.isEmpty())
        return callback({});
    if (const auto cached = State().CacheSprite.constFind(url); cached != State().CacheSprite.constEnd()) {
        const QImage sprite = *cached;
        return callback(sprite);
    }
    GetTexture2D(url, [url, callback = std::move(callback)](const QImage& texture) {
        if (!texture.isNull() && !State().CacheSprite.contains(url))
            State().CacheSprite.insert(url, texture);
        callback(texture);
    });
}

void WebTextureManager::OnLowMemory()
{
    State().CacheTexture2D = {};
    State().CacheSprite = {};
}

void BrennoltExtension::SetWebImage(ImageState* image, const QString& url)
{
    if (!image)
        return;
    // A reused row never keeps the picture of what it showed before, nor takes a late reply for it.
    if (image->property(AskedFor).toString() != url)
        image->setImage({});
    image->setProperty(AskedFor, url);
    if (url.trimmed().isEmpty())
        return;
    WebTextureManager::GetSprite(url, [image = QPointer(image), url](const QImage& sprite) {
        if (image && image->property(AskedFor).toString() == url)
            image->setImage(sprite);
    });
}

void BrennoltExtension::SetWebImageOf(QQuickItem* image, const QString& url)
{
    if (!image)
        return;
    if (auto* const state = image->property("field").value<ImageState*>())
        return SetWebImage(state, url);
    image->setProperty("source", QUrl(url));
}

void BrennoltExtension::ResetVerticalPosition(QQuickItem* flickable)
{
    if (flickable)
        flickable->setProperty("contentY", flickable->property("originY"));
}
