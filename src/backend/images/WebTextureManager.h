#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

class ImageState;
class QQuickItem;

/// Pictures that the backend names by address, fetched once a run and then handed out from memory. A picture may
/// also lie in the app's data folder, under the MD5 of its address; it is then read from there. The cache never
/// writes such files.
///
/// A texture and a sprite are both a QImage here; they are kept apart as the callers ask for them.
class WebTextureManager {
public:
    using Texture2D = QImage;
    using Sprite = QImage;
    using Callback = std::function<void(const QImage&)>;

    /// Answers later, on the main thread; a null picture when there is none. An empty address is answered at once.
    static void GetTexture2D(const QString& url, Callback callback);
    /// Answers at once for an empty address or a picture in memory.
    static void GetSprite(const QString& url, Callback callback);

    /// The system is short of memory: the pictures go, their names stay.
    static void OnLowMemory();

    static QString GetStringMD5(const QString& text, bool cache);
    static QString GetLocalFilePathFromURL(const QString& url);
    static bool TextureExistsLocal(const QString& url);

    static bool HasTexture(const QString& url) { return State().CacheTexture2D.contains(url); }
    static bool HasSprite(const QString& url) { return State().CacheSprite.contains(url); }

private:
    struct Caches {
        QHash<QString, Texture2D> CacheTexture2D;
        QHash<QString, Sprite> CacheSprite;
        QHash<QString, QString> CacheMD5;
        QString CacheTextureDirPath;
    };
    static Caches& State();

    static QImage Shared(const QString& url, const QImage& texture);
    static void RequestTexture(const QString& url, Callback callback);
    static void InternalGetLocalTexture(const QString& path, const QString& url, const Callback& callback, bool cache);
};

namespace BrennoltExtension {

/// Shows the picture at that address in the image, unless another address is asked for meanwhile. Another address
/// than the last takes the old picture away at once; an empty one leaves none.
void SetWebImage(ImageState* image, const QString& url);
/// The same for an item that shows the picture of its `field`; any other item loads the address itself.
void SetWebImageOf(QQuickItem* image, const QString& url);
/// Scrolls a list back to its top.
void ResetVerticalPosition(QQuickItem* flickable);

} // namespace BrennoltExtension
