#pragma once

#include "PoseSceneDirector.h"
#include "platform/framework/Framework.h"

/// The camera and the poses of a scene: Init opens the camera, GetPose asks for the pose at a time, which arrives as
/// an OnCatchPoseEvent, and CloseCamera closes it. The page that called last owns the camera.
class PoseControlComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PoseSceneDirector* sceneDirector MEMBER SceneDirector)
    Q_PROPERTY(WebCamScreenController* camScreenController MEMBER camScreenController)
    Q_PROPERTY(bool fullBodyMode MEMBER FullBodyMode NOTIFY FullBodyModeChanged)

public:
    static constexpr bool KeyPointFlipX = false;
    static constexpr bool KeyPointFlipY = false;
    /// Overlays count y upward.
    static constexpr bool DrawFlipX = false;
    static constexpr bool DrawFlipY = true;
    static constexpr bool MirrorUserImage = true;
    static constexpr bool MirrorARVideo = false;

    using FrameworkComponent::FrameworkComponent;

    Q_INVOKABLE void Init(bool arMode);
    void GetPose(float strmp);
    void GetPose(const QString& strmp);
    Q_INVOKABLE void CloseCamera();
    static std::optional<CameraDevice> GetFrontCameraIndex(const std::vector<CameraDevice>& devices);
    static bool IsValue(const PoseTrackingValue* value);

    QPointer<PoseSceneDirector> SceneDirector;
    QPointer<WebCamScreenController> camScreenController;
    bool FullBodyMode = true;

signals:
    void FullBodyModeChanged();

private:
    bool _inited = false;
};
