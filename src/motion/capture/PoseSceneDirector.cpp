/*
 * Ties the camera, the detector and the pose event together. The two selector behaviours deliver
 * the graph template and the camera device in either order, and whichever comes second finds the
 * other in place and starts RunGraph. That routine waits for the camera to play, makes the graph
 * object and pushes a picture for a stamp from PoseQueue. It leaves the graph and stamp in
 * m_working and m_workingStamp, which DeliverPose takes at the next inputStep to read the answer
 * and fire the event. StopGraph ends the routine, this hand-over and the graph object together.
 */
#include "PoseSceneDirector.h"

#include "PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/model/EngineUtils.h"
#include "platform/devices/Permissions.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

void PoseSceneDirector::Start()
{
    connect(&FrameLoop::Instance(), &FrameLoop::inputStep, this, &PoseSceneDirector::DeliverPose);
    webCamScreen = FindObject("WebCamScreen");
    // A loader that the scene has put there itself is kept. The graph looks for its loader on this
    // same object when it prepares its models.
    if (QQuickItem* const resources = FindObject("ResourceManager"); resources && !GetComponent<AssetLoader>(resources))
        AddComponent<AssetBundleLoader>(resources);
}

void PoseSceneDirector::OnDestroy()
{
    StopGraph();
    StopCamera();
}

void PoseSceneDirector::ChangeGraph(QQmlComponent* graphTemplate)
{
    const std::scoped_lock lock(graphLock);
    StopGraph();
    m_graphTemplate = graphTemplate;
    // Without a device the template is only stored, and ChangeWebCamDevice starts the graph later.
    if (webCamDevice)
        StartGraph();
}

void PoseSceneDirector::ChangeWebCamDevice(std::optional<CameraDevice> device)
{
    const std::scoped_lock lock(graphLock);
    ResetCamera(device);
    // StartGraph does nothing while a routine runs, so the old one must be stopped first for the
    // new routine to wait on the new camera.
    if (m_graphTemplate) {
        StopGraph();
        StartGraph();
    }
}

void PoseSceneDirector::ResetCamera(std::optional<CameraDevice> device)
{
    StopCamera();
    if (WebCamScreenController* const controller = Controller()) {
        m_cameraOpening = controller->StartCoroutine(controller->ResetScreen(device));
        m_cameraOpened = true;
    }
    webCamDevice = device;
}

void PoseSceneDirector::StopCamera()
{
    if (!m_cameraOpened)
        return;
    // m_cameraOpened is set as soon as the opening starts, so this also catches one that is half
    // done. It is stopped before the camera is closed, or it could go on and open the camera
    // again.
    m_cameraOpening.Stop();
    m_cameraOpening = {};
    m_cameraOpened = false;
    if (WebCamScreenController* const controller = Controller())
        controller->CloseCamera();
}

void PoseSceneDirector::StartGraph()
{
    if (graphRunner.IsRunning())
        return;
    if (useGPU) {
        Log::Error("The pose detector has no GPU path on this platform");
        return;
    }
    graphRunner = StartCoroutine(RunGraph());
}

void PoseSceneDirector::StopGraph()
{
    graphRunner.Stop();
    graphRunner = {};
    // Cleared before the graph object goes, so that DeliverPose does not ask a stopped graph for
    // an answer. A detector still at work is waited for in DemoGraph::OnDestroy.
    m_working = nullptr;
    if (graphContainer) {
        Destroy(graphContainer);
        graphContainer = nullptr;
    }
}

WebCamScreenController* PoseSceneDirector::Controller() const
{
    return webCamScreen ? GetComponent<WebCamScreenController>(webCamScreen) : nullptr;
}

Routine PoseSceneDirector::RunGraph()
{
    int budget = MAX_WAIT_FRAME;
    // The budget falls only on checks that find no template. From 1000, the first thousand such
    // checks bring it down to 0 and go on waiting; the next makes it -1 and ends the wait. The
    // test after the wait tells a template from a timeout.
    const auto hasTemplate = [this, &budget] { return m_graphTemplate || --budget < 0; };
    co_await Until(hasTemplate);
    if (!m_graphTemplate)
        co_return;

    WebCamScreenController* const controller = Controller();
    if (!controller)
        co_return;
    budget = MAX_WAIT_FRAME;
    const auto playing = [controller, &budget] { return controller->isPlaying() || --budget < 0; };
    co_await Until(playing);
    if (!controller->isPlaying())
        co_return;

    graphContainer = Assets::Instantiate(m_graphTemplate, item());
    PoseTrackingGraph* const graph = graphContainer ? GetComponent<PoseTrackingGraph>(graphContainer) : nullptr;
    if (!graph)
        throw Error("The pose graph's template has no PoseTrackingGraph");
    graph->Initialize();
    graph->StartRun(controller->outputTexture).ThrowIfFailed();

    for (;;) {
        co_await EndOfFrame();
        if (PoseQueue.empty())
            continue;
        // Copied before pop_front, which destroys the entry that front refers to. The request
        // leaves the queue before the wait for its picture, so stamps pushed meanwhile stay in
        // order behind it.
        const QString stamp = PoseQueue.front();
        PoseQueue.pop_front();
        const auto request = controller->RequestNextFrame();
        const auto filled = [request] { return request->textureFrame != nullptr; };
        co_await Until(filled);

        graph->PushInput(*request->textureFrame).ThrowIfFailed();
        // Set only after the push succeeded: a push that fails throws above, and DeliverPose then
        // finds nothing to read.
        m_working = graph;
        m_workingStamp = stamp;
    }
}

void PoseSceneDirector::DeliverPose()
{
    // Taking the pointer also clears it, so one push gives at most one event, and a frame without
    // a push gives none.
    PoseTrackingGraph* const graph = std::exchange(m_working, nullptr);
    if (!graph)
        return;
    // Done by now, as a rule: it had the time that Qt took to draw.
    if (const Status status = DemoGraph::WaitForDetector(); !status.ok()) {
        Log::Error(status.error);
        StopGraph();
        return;
    }
    PoseTrackingValuePtr value = graph->FetchNextPoseTrackingValue();
    // Converted in a statement of its own, because the call below moves value away and the order
    // in which arguments are evaluated is not fixed.
    Korvato::KeyPoints keyPoints = Korvato::EngineUtils::CvtNativePointToMarkPoints(
        value.get(), PoseControlComponent::KeyPointFlipX, PoseControlComponent::KeyPointFlipY);
    GameEntry::Event->FireNow(OnCatchPoseEvent::Create(std::move(keyPoints), m_workingStamp, std::move(value)));
}

void WebCamDeviceSelectorController::Start()
{
    StartCoroutine(Open());
}

Routine WebCamDeviceSelectorController::Open()
{
    sceneDirector = FindObject("SceneDirector");
    Permissions& permissions = Devices::Get<Permissions>();
    if (!permissions.Has(Permissions::Camera)) {
        // The answer may take long: a refusal or no answer leaves the camera off, until a later Init tries again.
        auto answered = std::make_shared<std::optional<PermissionAnswer>>();
        // The callback shares ownership of the answer, so it can still write there if this routine
        // has ended before the user decides.
        permissions.Request(Permissions::Camera, [answered](PermissionAnswer answer) { *answered = answer; });
        const auto hasAnswer = [answered] { return answered->has_value(); };
        co_await Until(hasAnswer);
        if (!permissions.Has(Permissions::Camera))
            co_return;
    }
    co_await EndOfFrame();
    OnOpeningCamera();
}

void WebCamDeviceSelectorController::OnOpeningCamera()
{
    PoseSceneDirector* const director = sceneDirector ? GetComponent<PoseSceneDirector>(sceneDirector) : nullptr;
    const std::vector<CameraDevice> devices = Devices::Get<Camera>().Devices();
    if (!director || devices.empty())
        return;
    director->ChangeWebCamDevice(devices[std::size_t(GetFrontCameraIndex(devices))]);
}

int WebCamDeviceSelectorController::GetFrontCameraIndex(const std::vector<CameraDevice>& devices)
{
    const auto front = std::ranges::find_if(devices, &CameraDevice::isFrontFacing);
    // Falls back to the first camera when none faces front: back, front gives 1, and back, back
    // gives 0. The list must not be empty for the index to be usable, which OnOpeningCamera checks
    // first.
    return front != devices.end() ? int(front - devices.begin()) : 0;
}

void GraphSelectorController::Start()
{
    sceneDirector = FindObject("SceneDirector");
    if (PoseSceneDirector* const director = sceneDirector ? GetComponent<PoseSceneDirector>(sceneDirector) : nullptr)
        director->ChangeGraph(poseTrackingGraph);
}
