#pragma once

#include "motion/capture/PoseTrackingGraph.h"
#include "motion/previews/CameraPreviews.h"
#include "shell/pools/ComponentSingleton.h"

/// Frames for the pose on demand, from collections that any thread may use; their size is fixed by the first use.
class KorvatoTextureFramePool : public Behaviour, public ComponentSingleton<KorvatoTextureFramePool> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// A frame filled with the camera's picture. There is no limit on their number.
    TextureFrame* GetTextureFrame(const CameraStream& webCamTexture);
    void SetDimension(int width, int height);
    static void OnTextureFrameRelease(quint64 textureName, quintptr syncTokenPtr);
    int frameCount() const;
    int GetTextureWidth() const;
    int GetTextureHeight() const;

private:
    struct Shared {
        std::mutex lock;
        int textureWidth = 0;
        int textureHeight = 0;
        bool isSetDimension = false;
        std::deque<std::unique_ptr<TextureFrame>> availableTextureFrames;
        std::map<quint64, std::unique_ptr<TextureFrame>> textureFramesInUse;
    };
    static Shared& State();
};

/// A pose graph of its own that answers one camera picture with one pose at once, without the queue and the event.
/// On the object that also carries a PoseTrackingGraph; the GPU path is not built (see DemoGraph).
class MediapipePoseGraph : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useGPU MEMBER useGPU)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Init();
    void StartGraph();
    /// None while the graph has not started, or when the camera does not play.
    PoseTrackingValuePtr GetPoseValue(const CameraStream* webCamTexture);
    /// Throws when the frame cannot be pushed.
    PoseTrackingValuePtr GetPoseValue(TextureFrame& nextFrame);
    bool IsGpuEnabled() const { return useGPU; }
    bool IsRuning() const { return m_isRuning; }

    bool useGPU = false;

private:
    Routine Run();

    std::optional<RoutineHandle> graphRunner;
    QPointer<PoseTrackingGraph> graph;
    bool m_isRuning = false;
};

/// Opens the front camera into a picture of its own, and switches between front and back.
class KorvatoWebCamTextureUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Where the picture shows; optional.
    Q_PROPERTY(CameraPicture* rawImage MEMBER _rawImage)

public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int FPS = 30;
    static constexpr int TEXTURE_SIZE_THRESHOLD = 50;
    static constexpr int MAX_FRAMES_TO_BE_INITIALIZED = 500;

    using Behaviour::Behaviour;

    Routine StartWebCamFrontFacing(std::function<void(bool)> OnStartedWebcam);
    Routine StartWebCam(CameraDevice camDevice, std::function<void(bool)> OnStartedWebcam);
    Q_INVOKABLE void SwitchWebCam();
    static std::optional<CameraDevice> GetWebCamDevices(bool frontFacing);
    bool isWebCamTextureInitialized() const;
    bool isPlaying() const;
    CameraStream* webCamTexture() const { return m_webCamTexture.get(); }

    std::optional<CameraDevice> webCamDevice;
    QPointer<CameraPicture> _rawImage;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<CameraStream> m_webCamTexture;
};
