#pragma once

#include "platform/engine/Behaviour.h"

#include <QImage>

#include <deque>
#include <map>
#include <mutex>
#include <span>

class CameraStream;

/// A reusable picture that carries one camera frame to the detector.
class TextureFrame {
public:
    using ReleaseCallback = std::function<void(quint64 textureName, quintptr syncToken)>;

    TextureFrame(int width, int height, ReleaseCallback onRelease);

    /// The camera's latest picture. One of another size is fitted in whole, the rest black, so that a body keeps its
    /// proportions.
    void CopyTextureFrom(const CameraStream& src);
    void CopyTextureFrom(const QImage& src);
    void CopyTexture(QImage& dst) const { dst = texture; }
    const QImage& GetPixels32() const { return texture; }
    /// A name that no other frame of the run has.
    quint64 GetNativeTexturePtr(bool update = false);
    /// Four bytes to a pixel, row after row.
    std::span<const uchar> GetRawNativeByteArray() const;
    void Release();

    const int width;
    const int height;
    QImage texture;

private:
    quint64 m_nativeTexturePtr = 0;
    ReleaseCallback m_onRelease;
};

/// Hands camera frames to the pose routine and takes them back, from any thread. At most PoolSize exist for requests;
/// frames of another size than the current one are stale and are dropped instead of reused.
class TextureFramePool : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int poolSize = 10;

    /// The frame that a routine waits for.
    struct TextureFrameRequest {
        TextureFrame* textureFrame = nullptr;
        QPointer<TextureFramePool> textureFramePool;
    };

    explicit TextureFramePool(QObject* parent = nullptr);
    ~TextureFramePool() override;

    /// The pool of the running scene; where the scene has none, one made on first use that lasts for the run.
    static TextureFramePool* Instance();

    void SetDimension(int width, int height);
    std::shared_ptr<TextureFrameRequest> RequestNextTextureFrame(std::function<void(TextureFrame&)> callback);
    Routine WaitForTextureFrame(std::function<void(TextureFrame&)> callback,
                                std::shared_ptr<TextureFrameRequest> request);
    /// Takes a frame back; a name the pool does not know is passed over. Any thread.
    void OnTextureFrameRelease(quint64 textureName, quintptr syncTokenPtr);
    bool IsStale(const TextureFrame& textureFrame) const;
    std::unique_ptr<TextureFrame> CreateNewTextureFrame();
    int frameCount() const;
    QSize Dimension() const;

private:
    /// What the frames' release callbacks reach, which may outlive the pool.
    struct Shared {
        mutable std::mutex poolLock;
        mutable std::mutex dimensionLock;
        int textureWidth = 0;
        int textureHeight = 0;
        std::deque<std::unique_ptr<TextureFrame>> availableTextureFrames;
        std::map<quint64, std::unique_ptr<TextureFrame>> textureFramesInUse;
        TextureFrame* handedOver = nullptr;
    };

    static void TakeBack(Shared& shared, quint64 textureName, quintptr syncTokenPtr);
    static bool IsStale(const Shared& shared, const TextureFrame& textureFrame);
    /// With the pool lock held.
    static int CountOf(const Shared& shared);

    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
