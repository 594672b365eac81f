/*
 * Keeps at most one camera stream open and hands its picture on as pool frames or raw pixels,
 * beside an output image that callers draw into. ResetScreen is a coroutine: it closes the old
 * stream, opens the new one, suspends until that stream reports a usable size, and then allocates
 * both images. Until the size is there, GetPixels32 returns null and DrawScreen does nothing.
 */
#include "WebCamScreenController.h"

#include "platform/engine/SceneObjects.h"

#include <QPainter>

WebCamScreenController::WebCamScreenController(QObject* parent)
    : Behaviour(parent)
{
}

WebCamScreenController::~WebCamScreenController() = default;

Routine WebCamScreenController::ResetScreen(std::optional<CameraDevice> device)
{
    CloseCamera();
    if (!device)
        co_return;
    webCamDevice = device;

    const QSize size = ARMode ? QSize(ARWidth, ARHeight) : QSize(Width, Height);
    webCamTexture = Devices::Get<Camera>().Open(*device, size, FPS);
    if (!webCamTexture)
        co_return;
    if (!ARMode)
        FramePool()->SetDimension(Width, Height);
    webCamTexture->Play();
    emit webCamTextureChanged();

    int budget = MAX_FRAMES_TO_BE_INITIALIZED;
    // The budget lives in the coroutine's frame, so the reference stays valid across the
    // suspension. Starting from 500, the 501st failed poll ends the wait, which is why the size is
    // tested again afterwards.
    const auto ready = [this, &budget] { return isWebCamTextureInitialized() || --budget < 0; };
    co_await Until(ready);
    if (!isWebCamTextureInitialized())
        co_return;
    // The stream may deliver another size than the one requested, so both images follow the
    // stream.
    const QSize real = webCamTexture->Size();
    outputTexture = QImage(real, QImage::Format_RGBA8888);
    outputTexture.fill(Qt::black);
    pixelData = QImage(real, QImage::Format_RGBX8888);
}

void WebCamScreenController::CloseCamera()
{
    if (!webCamTexture)
        return;
    webCamTexture->Stop();
    webCamTexture.reset();
    pixelData = {};
    emit webCamTextureChanged();
}

std::shared_ptr<TextureFramePool::TextureFrameRequest> WebCamScreenController::RequestNextFrame()
{
    return FramePool()->RequestNextTextureFrame([this](TextureFrame& frame) {
        if (isPlaying())
            frame.CopyTextureFrom(*webCamTexture);
    });
}

bool WebCamScreenController::isWebCamTextureInitialized() const
{
    return webCamTexture && webCamTexture->Size().width() > TEXTURE_SIZE_THRESHOLD;
}

bool WebCamScreenController::isPlaying() const
{
    return isWebCamTextureInitialized() && webCamTexture->IsPlaying();
}

bool WebCamScreenController::isWebCamReady() const
{
    return isWebCamTextureInitialized() && !pixelData.isNull();
}

const QImage* WebCamScreenController::GetPixels32()
{
    if (!isPlaying())
        return nullptr;
    // The caller gets a pointer to the member: the next call overwrites the picture, and
    // CloseCamera empties it.
    pixelData = webCamTexture->Picture();
    return &pixelData;
}

void WebCamScreenController::DrawScreen(const QImage& picture)
{
    if (!isWebCamReady())
        return;
    QPainter painter(&outputTexture);
    painter.drawImage(outputTexture.rect(), picture);
}

TextureFramePool* WebCamScreenController::FramePool() const
{
    if (auto* const pool = item() ? GetComponent<TextureFramePool>(item()) : nullptr)
        return pool;
    return TextureFramePool::Instance();
}
