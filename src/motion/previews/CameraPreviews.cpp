#include "CameraPreviews.h"

#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseSceneDirector.h"
#include "platform/devices/Permissions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

const CameraStream* ServiceCamera()
{
    PoseControlComponent* const service = GameEntry::PoseControl.get();
    return service && service->camScreenController ? service->camScreenController->GetWebCamTexture() : nullptr;
}

} // namespace

/// Turns its item about the vertical line through its middle, while the item is mirrored.
class CameraPicture::Mirror : public QQuickTransform {
public:
    explicit Mirror(CameraPicture* picture)
        : QQuickTransform(picture)
        , m_picture(picture)
    {
        appendToItem(picture);
        connect(picture, &QQuickItem::widthChanged, this, &Mirror::Changed);
    }

    void Changed() { update(); }

    void applyTo(QMatrix4x4* matrix) const override
    {
        if (!m_picture->mirrored())
            return;
        matrix->translate(float(m_picture->width()), 0);
        matrix->scale(-1, 1);
    }

private:
    CameraPicture* const m_picture;
};

CameraPicture::CameraPicture(QQuickItem* parent)
    : QQuickItem(parent)
    , m_mirror(new Mirror(this))
{
    setFlag(ItemHasContents);
    connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, this, &CameraPicture::Refresh);
}

void CameraPicture::setMirrored(bool mirrored)
{
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    m_mirror->Changed();
    emit mirroredChanged();
}

const CameraStream* CameraPicture::Source() const
{
    return m_source ? m_source : ServiceCamera();
}

void CameraPicture::Refresh()
{
    const CameraStream* const source = isVisible() ? Source() : nullptr;
    const bool playing = source && source->IsPlaying() && source->Size().width() > 0;
    if (!playing) {
        if (!m_shown.isNull() || m_shownSource) {
            m_shown = {};
            m_shownSource = nullptr;
            m_dirty = true;
            update();
        }
        return;
    }
    if (source == m_shownSource && source->PictureNumber() == m_shownNumber)
        return;
    m_shown = source->Picture();
    m_shownSource = source;
    m_shownNumber = source->PictureNumber();
    if (const double aspect = double(m_shown.width()) / std::max(m_shown.height(), 1); aspect != m_aspectRatio) {
        m_aspectRatio = aspect;
        emit aspectRatioChanged();
    }
    m_dirty = true;
    update();
}

QSGNode* CameraPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }
    if (m_dirty) {
        QImage shown = m_shown;
        if (shown.isNull()) {
            shown = QImage(1, 1, QImage::Format_RGBX8888);
            shown.fill(Qt::black);
        }
        image->setTexture(window()->createTextureFromImage(shown));
        m_dirty = false;
    }
    image->setRect(boundingRect());
    image->setFiltering(QSGTexture::Linear);
    return image;
}

RawImageWebtexture::RawImageWebtexture(QQuickItem* parent)
    : CameraPicture(parent)
{
    setMirrored(PoseControlComponent::MirrorUserImage);
}

SetWebCamera::SetWebCamera(QQuickItem* parent)
    : CameraPicture(parent)
{
    setMirrored(true);
}

void SetWebCamera::componentComplete()
{
    CameraPicture::componentComplete();
    if (GameEntry::UIStack)
        GameEntry::UIStack->HideLoadingPop();
}

CameraCorrectedTexture::CameraCorrectedTexture(QObject* parent)
    : Behaviour(parent)
{
    instance = this;
}

const CameraStream* CameraCorrectedTexture::webTexture()
{
    return ServiceCamera();
}

int CameraCorrectedTexture::FixTextureFilp() const
{
    const CameraStream* const picture = webTexture();
    return picture && picture->VerticallyMirrored() ? -1 : 1;
}

void CameraCorrectedTexture::PlayCamear()
{
    PoseControlComponent* const service = GameEntry::PoseControl.get();
    if (service && !(service->camScreenController && service->camScreenController->isPlaying()))
        service->Init(false);
}

void PoseWebCamTexture::OpenCamera(std::function<void(bool)> callback)
{
    StartCoroutine(Open(std::move(callback)));
}

Routine PoseWebCamTexture::Open(std::function<void(bool)> callback)
{
    StopCamera();
    Permissions& permissions = Devices::Get<Permissions>();
    if (!permissions.Has(Permissions::Camera)) {
        auto answered = std::make_shared<bool>(false);
        permissions.Request(Permissions::Camera, [answered](PermissionAnswer) { *answered = true; });
        const auto hasAnswer = [answered] { return *answered; };
        co_await Until(hasAnswer);
        if (!permissions.Has(Permissions::Camera)) {
            callback(false);
            co_return;
        }
    }
    co_await EndOfFrame();

    const std::vector<CameraDevice> devices = Devices::Get<Camera>().Devices();
    if (devices.empty()) {
        callback(false);
        co_return;
    }
    m_device = devices[std::size_t(GetSettingOrFrontCameraIndex(devices))];
    m_webCam = Devices::Get<Camera>().Open(*m_device, {Width, Height}, FPS);
    if (m_webCam)
        m_webCam->Play();
    int budget = MAX_FRAMES_TO_BE_INITIALIZED;
    const auto ready = [this, &budget] { return isWebCamTextureInitialized() || --budget < 0; };
    co_await Until(ready);
    TextureFramePool::Instance()->SetDimension(Width, Height);
    callback(isWebCamTextureInitialized());
}

void PoseWebCamTexture::StopCamera()
{
    if (!m_webCam)
        return;
    m_webCam->Stop();
    m_webCam.reset();
}

void PoseWebCamTexture::ChangeCamera()
{
    if (!isWebCamTextureInitialized() || !m_device)
        return;
    const std::vector<CameraDevice> devices = Devices::Get<Camera>().Devices();
    const auto other = std::ranges::find_if(
        devices, [&](const CameraDevice& device) { return device.isFrontFacing != m_device->isFrontFacing; });
    // With no other camera the one that plays stays on.
    if (other == devices.end())
        return;
    StopCamera();
    m_device = *other;
    m_webCam = Devices::Get<Camera>().Open(*other, {Width, Height}, FPS);
    if (m_webCam)
        m_webCam->Play();
}

int PoseWebCamTexture::GetSettingOrFrontCameraIndex(const std::vector<CameraDevice>& devices)
{
    KeyValueStore& settings = Engine::Instance().Settings();
    const int stored = settings.GetInt("CameraIndex", -1);
    if (stored >= 0 && stored < std::ssize(devices))
        return stored;
    const auto front = std::ranges::find_if(devices, &CameraDevice::isFrontFacing);
    if (front == devices.end())
        return 0;
    const int index = int(front - devices.begin());
    settings.SetInt("CameraIndex", index);
    return index;
}

bool PoseWebCamTexture::isWebCamTextureInitialized() const
{
    return m_webCam && m_webCam->Size().width() > TEXTURE_SIZE_THRESHOLD;
}

bool PoseWebCamTexture::isPlaying() const
{
    return isWebCamTextureInitialized() && m_webCam->IsPlaying();
}
