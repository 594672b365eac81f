#pragma once

#include "TextureFrame.h"
#include "platform/devices/Camera.h"

#include <optional>

/// Owns the camera picture of a scene: opens a camera, waits until its picture is there, and fills frames of the
/// scene's frame pool with it.
class WebCamScreenController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int width MEMBER Width)
    Q_PROPERTY(int height MEMBER Height)
    Q_PROPERTY(int fps MEMBER FPS)
    Q_PROPERTY(float focalLengthPx MEMBER FocalLengthPx)

public:
    static constexpr int TEXTURE_SIZE_THRESHOLD = 50;
    static constexpr int MAX_FRAMES_TO_BE_INITIALIZED = 500;
    static constexpr int ARWidth = 1920;
    static constexpr int ARHeight = 1080;

    explicit WebCamScreenController(QObject* parent = nullptr);
    ~WebCamScreenController() override;

    /// Opens the camera; none closes it.
    Routine ResetScreen(std::optional<CameraDevice> device);
    /// Stops the camera, also one that is still starting.
    void CloseCamera();
    /// A frame of the pool, filled with the camera's picture while it plays.
    std::shared_ptr<TextureFramePool::TextureFrameRequest> RequestNextFrame();

    bool isWebCamTextureInitialized() const;
    bool isPlaying() const;
    bool isWebCamReady() const;
    CameraStream* GetWebCamTexture() const { return webCamTexture.get(); }
    float GetFocalLengthPx() const { return isPlaying() ? FocalLengthPx : 0; }
    /// The camera's pixels while it plays, else null.
    const QImage* GetPixels32();
    const QImage& GetScreen() const { return outputTexture; }
    void DrawScreen(const QImage& picture);
    TextureFramePool* FramePool() const;

    int Width = 640;
    int Height = 480;
    int FPS = 30;
    float FocalLengthPx = 2;
    bool ARMode = false;
    std::optional<CameraDevice> webCamDevice;
    std::unique_ptr<CameraStream> webCamTexture;
    QImage outputTexture;
    QImage pixelData;

protected:
    void OnDestroy() override { CloseCamera(); }

signals:
    /// The camera picture was made or dropped.
    void webCamTextureChanged();
};
