#pragma once

#include "PoseTrackingGraph.h"
#include "WebCamScreenController.h"

#include <QQmlComponent>

#include <deque>
#include <mutex>

/// Owns a scene's camera, pose graph and queue of pose requests, and turns at most one request a frame into one pose
/// event. On the object "SceneDirector", which stays inactive until the camera is first wanted.
///
/// A request takes the camera's picture at the end of a frame. The detector works on it on a thread of its own while
/// Qt draws, and its answer goes out at the start of the next frame, before any behaviour's update.
class PoseSceneDirector : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The GPU path is not built here (see DemoGraph).
    Q_PROPERTY(bool useGPU MEMBER useGPU)

public:
    static constexpr int MAX_WAIT_FRAME = 1000;

    using Behaviour::Behaviour;

    void ChangeGraph(QQmlComponent* graphTemplate);
    void ChangeWebCamDevice(std::optional<CameraDevice> device);
    void ResetCamera(std::optional<CameraDevice> device);
    void StopCamera();
    void StartGraph();
    void StopGraph();
    bool IsGpuEnabled() const { return useGPU; }
    /// Whether the pose routine is running.
    bool IsRunning() const { return graphRunner.IsRunning(); }
    bool HasGraphTemplate() const { return m_graphTemplate; }

    bool useGPU = false;
    std::optional<CameraDevice> webCamDevice;
    std::deque<QString> PoseQueue;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine RunGraph();
    /// Sends the detector's answer to the picture taken in the last frame, if one was.
    void DeliverPose();
    WebCamScreenController* Controller() const;

    std::recursive_mutex graphLock;
    QPointer<QQuickItem> webCamScreen;
    RoutineHandle m_cameraOpening;
    bool m_cameraOpened = false;
    QPointer<QQmlComponent> m_graphTemplate;
    QPointer<QQuickItem> graphContainer;
    RoutineHandle graphRunner;
    /// The graph working on a picture, and the stamp of its request.
    QPointer<PoseTrackingGraph> m_working;
    QString m_workingStamp;
};

/// Beside the director: at the first opening, gets the camera permission and hands the front camera to the director.
class WebCamDeviceSelectorController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    void OnOpeningCamera();
    static int GetFrontCameraIndex(const std::vector<CameraDevice>& devices);

protected:
    void Start() override;

private:
    Routine Open();

    QPointer<QQuickItem> sceneDirector;
};

/// Beside the director: hands it the template of the pose graph's object.
class GraphSelectorController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* poseTrackingGraph MEMBER poseTrackingGraph)

public:
    using Behaviour::Behaviour;

    QQmlComponent* poseTrackingGraph = nullptr;

protected:
    void Start() override;

private:
    QPointer<QQuickItem> sceneDirector;
};
