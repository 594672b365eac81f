#pragma once

#include "platform/devices/Camera.h"
#include "platform/engine/Behaviour.h"

#include <QQuickItem>

class WebCamScreenController;

/// Shows a camera's live picture, stretched over the item; black while there is none. Works with both scene graphs.
/// Mirrored, the item itself is turned, so that an overlay laid inside it stays on the person it marks.
class CameraPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Width by height of the picture; 0 until the first.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    /// Turned about the vertical axis, as the user sees a mirror.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit CameraPicture(QQuickItem* parent = nullptr);

    double aspectRatio() const { return m_aspectRatio; }
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    /// The picture now shown; null while none is assigned.
    const QImage& Shown() const { return m_shown; }
    /// Shows that camera in place of the pose service's; none goes back to the service's.
    void SetSource(const CameraStream* source) { m_source = source; }

signals:
    void aspectRatioChanged();
    void mirroredChanged();

protected:
    /// The camera to show now; none shows black.
    virtual const CameraStream* Source() const;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void Refresh();

    const CameraStream* m_source = nullptr;
    QImage m_shown;
    qint64 m_shownNumber = -1;
    const CameraStream* m_shownSource = nullptr;
    double m_aspectRatio = 0;
    bool m_mirrored = false;
    bool m_dirty = true;
    class Mirror;
    Mirror* m_mirror = nullptr;
};

/// The pose service's camera, mirrored, with the aspect ratio of its picture once it plays.
class RawImageWebtexture : public CameraPicture {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RawImageWebtexture(QQuickItem* parent = nullptr);
};

/// The pose service's camera, mirrored by a horizontal scale of -1; hides the loading pop-up when it starts.
class SetWebCamera : public CameraPicture {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SetWebCamera(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
};

/// Scene wiring around the pose service's camera.
class CameraCorrectedTexture : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CameraCorrectedTexture(QObject* parent = nullptr);

    static inline QPointer<CameraCorrectedTexture> instance;

    static const CameraStream* webTexture();
    /// -1 when the picture comes bottom first, else 1.
    Q_INVOKABLE int FixTextureFilp() const;
    Q_INVOKABLE void PlayCamear();
};

/// A camera of its own, opened at 640 by 480, that remembers the user's choice in the setting "CameraIndex".
class PoseWebCamTexture : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int FPS = 30;
    static constexpr int TEXTURE_SIZE_THRESHOLD = 50;
    static constexpr int MAX_FRAMES_TO_BE_INITIALIZED = 500;

    using Behaviour::Behaviour;

    void OpenCamera(std::function<void(bool)> callback);
    void StopCamera();
    void ChangeCamera();
    static int GetSettingOrFrontCameraIndex(const std::vector<CameraDevice>& devices);
    bool isWebCamTextureInitialized() const;
    bool isPlaying() const;
    CameraStream* WebCam() const { return m_webCam.get(); }

private:
    Routine Open(std::function<void(bool)> callback);

    std::unique_ptr<CameraStream> m_webCam;
    std::optional<CameraDevice> m_device;
};
