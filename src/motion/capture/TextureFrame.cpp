/*
 * Carries camera pictures in reusable frames and keeps the pool that lends them out. A request
 * starts a routine that waits for room, takes an idle frame of the current size or makes one, lets
 * the callback fill it, and files it as in use under its name. Release sends that name back
 * through the frame's callback to TakeBack, which queues the frame for reuse or frees it. The
 * state lives in Shared, under two locks; where both are needed, poolLock is taken before
 * dimensionLock, and new code must keep that order.
 */
#include "TextureFrame.h"

#include "platform/devices/Camera.h"
#include "platform/engine/SceneObjects.h"

#include <QPainter>

#include <atomic>
#include <cstring>

TextureFrame::TextureFrame(int width, int height, ReleaseCallback onRelease)
    : width(width)
    , height(height)
    , texture(width, height, QImage::Format_RGBX8888)
    , m_onRelease(std::move(onRelease))
{
    // A new QImage has undefined pixels.
    texture.fill(Qt::black);
}

void TextureFrame::CopyTextureFrom(const CameraStream& src)
{
    CopyTextureFrom(src.Picture());
}

void TextureFrame::CopyTextureFrom(const QImage& src)
{
    // A null picture leaves the pixels as they are: black in a new frame, the former picture in a
    // reused one.
    if (src.isNull())
        return;
    // Only equal size and format allow plain copying, at four bytes a pixel: a row 640 wide is
    // 2560 bytes. scanLine detaches the image first if the detector still shares it, so that the
    // detector's picture does not change.
    if (src.size() == texture.size() && src.format() == texture.format()) {
        // Row by row, as the camera's rows may be padded.
        for (int y = 0; y < height; ++y)
            std::memcpy(texture.scanLine(y), src.constScanLine(y), std::size_t(width) * 4);
        return;
    }
    // A reused frame still holds its former picture, which would show in the borders that the new
    // one does not cover.
    texture.fill(Qt::black);
    QPainter painter(&texture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 640x480 picture in a 480x480 frame is scaled to 480x360 and drawn from y = (480 - 360) / 2
    // = 60, with 60 black rows above and below.
    const QSizeF fitted = QSizeF(src.size()).scaled(QSizeF(texture.size()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF((width - fitted.width()) / 2, (height - fitted.height()) / 2), fitted), src);
}

quint64 TextureFrame::GetNativeTexturePtr(bool update)
{
    static std::atomic<quint64> lastName = 0;
    // Names start at 1, so 0 means that none has been given yet. A frame in use must not be
    // renamed: the pool files it under the old name and would not find it on release.
    if (update || m_nativeTexturePtr == 0)
        m_nativeTexturePtr = ++lastName;
    return m_nativeTexturePtr;
}

std::span<const uchar> TextureFrame::GetRawNativeByteArray() const
{
    return {texture.constBits(), std::size_t(texture.sizeInBytes())};
}

void TextureFrame::Release()
{
    // The pool may free this frame during the call, so nothing of it may be used afterwards.
    if (m_onRelease)
        m_onRelease(GetNativeTexturePtr(false), 0);
}

TextureFramePool::TextureFramePool(QObject* parent)
    : Behaviour(parent)
{
}

TextureFramePool::~TextureFramePool() = default;

TextureFramePool* TextureFramePool::Instance()
{
    // Looked up each time: a scene's pool goes with its scene, and the next scene has its own.
    if (auto* const found = FindObjectOfType<TextureFramePool>())
        return found;
    static QPointer<TextureFramePool> made;
    // The QPointer turns null if the pool is destroyed, and a new one is then made.
    if (!made)
        made = AddComponent<TextureFramePool>(NewPersistentObject("TextureFramePool"));
    return made;
}

void TextureFramePool::SetDimension(int width, int height)
{
    // Existing frames keep their size. They become stale and are dropped when next taken from the
    // queue or given back.
    const std::scoped_lock lock(m_shared->dimensionLock);
    m_shared->textureWidth = width;
    m_shared->textureHeight = height;
}

QSize TextureFramePool::Dimension() const
{
    const std::scoped_lock lock(m_shared->dimensionLock);
    return {m_shared->textureWidth, m_shared->textureHeight};
}

std::shared_ptr<TextureFramePool::TextureFrameRequest>
TextureFramePool::RequestNextTextureFrame(std::function<void(TextureFrame&)> callback)
{
    // textureFrame stays null until the routine has filled a frame, and the caller waits for that
    // change.
    auto request = std::make_shared<TextureFrameRequest>(TextureFrameRequest{nullptr, this});
    StartCoroutine(WaitForTextureFrame(std::move(callback), request));
    return request;
}

Routine TextureFramePool::WaitForTextureFrame(std::function<void(TextureFrame&)> callback,
                                              std::shared_ptr<TextureFrameRequest> request)
{
    // With ten frames in use and none idle this waits for a release. One idle frame is enough to
    // go on, even a stale one, since dropping it makes room for a new one.
    const auto hasRoom = [shared = m_shared] {
        const std::scoped_lock lock(shared->poolLock);
        return CountOf(*shared) < poolSize || !shared->availableTextureFrames.empty();
    };
    co_await Until(hasRoom);

    std::unique_ptr<TextureFrame> frame;
    {
        const std::scoped_lock lock(m_shared->poolLock);
        auto& available = m_shared->availableTextureFrames;
        while (!available.empty() && !frame) {
            std::unique_ptr<TextureFrame> next = std::move(available.front());
            available.pop_front();
            if (!IsStale(*next))
                frame = std::move(next);
        }
    }
    if (!frame)
        frame = CreateNewTextureFrame();

    TextureFrame* const handed = frame.get();
    {
        const std::scoped_lock lock(m_shared->poolLock);
        // While the callback runs, the frame is in neither container, and this pointer keeps it in
        // the count. The callback itself runs without the lock, since a release from inside it
        // would lock the same mutex again.
        m_shared->handedOver = handed;
    }
    try {
        callback(*handed);
    } catch (...) {
        // A fill that failed gives the frame back, so that the pool does not count a frame that nobody holds.
        const std::scoped_lock lock(m_shared->poolLock);
        m_shared->handedOver = nullptr;
        m_shared->availableTextureFrames.push_back(std::move(frame));
        throw;
    }
    request->textureFrame = handed;
    const std::scoped_lock lock(m_shared->poolLock);
    m_shared->handedOver = nullptr;
    // A reused frame keeps its name, which is free again because TakeBack erased the old entry.
    m_shared->textureFramesInUse.emplace(handed->GetNativeTexturePtr(false), std::move(frame));
}

void TextureFramePool::OnTextureFrameRelease(quint64 textureName, quintptr syncTokenPtr)
{
    TakeBack(*m_shared, textureName, syncTokenPtr);
}

void TextureFramePool::TakeBack(Shared& shared, quint64 textureName, quintptr syncTokenPtr)
{
    Q_UNUSED(syncTokenPtr) // Frames are plain memory here: there is no fence to wait on.
    const std::scoped_lock lock(shared.poolLock);
    const auto found = shared.textureFramesInUse.find(textureName);
    if (found == shared.textureFramesInUse.end())
        return;
    // Moved out before the erase, which would otherwise free the frame with its entry.
    std::unique_ptr<TextureFrame> frame = std::move(found->second);
    shared.textureFramesInUse.erase(found);
    // The returning frame is no longer counted here: the first of ten to come back sees 9 and is
    // kept if its size still fits. Otherwise it is freed on return.
    if (CountOf(shared) > poolSize || IsStale(shared, *frame))
        return;
    shared.availableTextureFrames.push_back(std::move(frame));
}

bool TextureFramePool::IsStale(const TextureFrame& textureFrame) const
{
    return IsStale(*m_shared, textureFrame);
}

bool TextureFramePool::IsStale(const Shared& shared, const TextureFrame& textureFrame)
{
    const std::scoped_lock lock(shared.dimensionLock);
    return textureFrame.width != shared.textureWidth || textureFrame.height != shared.textureHeight;
}

std::unique_ptr<TextureFrame> TextureFramePool::CreateNewTextureFrame()
{
    const QSize size = Dimension();
    // A weak pointer, because Shared owns the frames: a strong one in their callbacks would form a
    // cycle and keep both alive for good.
    return std::make_unique<TextureFrame>(size.width(), size.height(),
                                          [shared = std::weak_ptr(m_shared)](quint64 name, quintptr token) {
                                              // A frame that comes back after its pool has gone is simply freed.
                                              if (const auto pool = shared.lock())
                                                  TakeBack(*pool, name, token);
                                          });
}

int TextureFramePool::frameCount() const
{
    const std::scoped_lock lock(m_shared->poolLock);
    return CountOf(*m_shared);
}

int TextureFramePool::CountOf(const Shared& shared)
{
    return int(shared.availableTextureFrames.size() + shared.textureFramesInUse.size()) + (shared.handedOver ? 1 : 0);
}
