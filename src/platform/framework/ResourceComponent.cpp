/*
 * Answers requests for packaged files through callbacks, each run by a coroutine one frame after
 * the request. LoadAsset takes templates itself and passes everything else to LoadBinary, turning
 * the bytes into a picture where the name calls for it.
 */
#include "ResourceComponent.h"

#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlComponent>

// The work is taken by value, so that it lives in the coroutine while it waits.
Routine ResourceComponent::InNextFrame(std::function<void()> work)
{
    co_await NextFrame();
    work();
}

void ResourceComponent::InitResources(std::function<void()> onComplete)
{
    StartCoroutine(InNextFrame(std::move(onComplete)));
}

void ResourceComponent::LoadBinary(const QString& assetName, Success<QByteArray> onSuccess, Failure onFailure)
{
    // The start time is captured at the call, so the reported duration includes the wait for the
    // next frame.
    StartCoroutine(InNextFrame([=, askedAt = Time::RealNow()] {
        QFile file(Assets::Instance().Path(AssetKind::File, assetName));
        const bool opened = file.exists() && file.open(QFile::ReadOnly);
        // An empty file still counts as a success; only one that is missing or cannot be opened
        // fails. Either callback may be left out.
        if (opened && onSuccess)
            onSuccess(assetName, file.readAll(), Time::RealNow() - askedAt);
        else if (!opened && onFailure)
            onFailure(assetName, "No such asset");
    }));
}

void ResourceComponent::LoadAsset(const QString& assetName, Success<QVariant> onSuccess, Failure onFailure)
{
    if (!Assets::Instance().Path(AssetKind::Template, assetName).isEmpty()) {
        StartCoroutine(InNextFrame([=, askedAt = Time::RealNow()] {
            QQmlComponent* const layout = Assets::Instance().Layout(AssetKind::Template, assetName);
            if (layout && onSuccess)
                onSuccess(assetName, QVariant::fromValue(layout), Time::RealNow() - askedAt);
            else if (!layout && onFailure)
                onFailure(assetName, "Damaged template");
        }));
        return;
    }
    // Runs as the success callback of LoadBinary, in the same frame, so decoding adds no second
    // wait.
    const auto decode = [=](const QString& name, const QByteArray& bytes, float duration) {
        const bool isPicture = QImageReader::supportedImageFormats().contains(QFileInfo(name).suffix().toUtf8());
        const QImage picture = isPicture ? QImage::fromData(bytes) : QImage();
        // Only a file whose suffix names a supported image format can be damaged; others are
        // passed on as bytes, unchecked.
        const bool damaged = isPicture && picture.isNull();
        if (!damaged && onSuccess)
            onSuccess(name, isPicture ? QVariant(picture) : QVariant(bytes), duration);
        else if (damaged && onFailure)
            onFailure(name, "Damaged picture");
    };
    LoadBinary(assetName, decode, onFailure);
}
