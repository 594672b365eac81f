/*
 * Runs the pose detector on one picture at a time and reads its answers from four output streams.
 * The graph and the future of the running picture are static, shared by all graph objects, and
 * m_made against graphsMade tells an object whether the graph is still its own. The order is
 * Initialize, StartRun, then PushInput and a fetch for each picture. PushInput starts the work on
 * another thread, and whatever touches the graph afterwards first waits for that work, since the
 * task holds a bare pointer to the graph.
 */
#include "PoseTrackingGraph.h"

#include "WebCamScreenController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

#include <QFile>

void AssetLoader::PrepareAsset(const QString& name, const QString& uniqueKey, bool overwrite)
{
    m_resourceManager.PrepareAsset(name, uniqueKey, overwrite);
}

void DemoGraph::Awake()
{
    resourceManager = FindObject("ResourceManager");
}

namespace {

/// Waits for the detector where its outcome has nobody to go to but the log.
void SettleDetector()
{
    // WaitForDetector uses up the result, so a failure logged here is not reported again to a
    // later caller.
    if (const Status status = DemoGraph::WaitForDetector(); !status.ok())
        Log::Error(status.error);
}

} // namespace

void DemoGraph::OnDestroy()
{
    SettleDetector();
    // If another object has since made its own graph, that graph is in use and must be left alone.
    if (OwnsGraph()) {
        Stop();
        graph.reset();
    }
    stopwatch.invalidate();
}

void DemoGraph::Initialize()
{
    PrepareDependentAssets();
    const QByteArray config = GetConfig();
    // Leaves the shared graph and m_made as they were. A new object then still has m_made at 0,
    // owns nothing, and StartRun reports it.
    if (config.isEmpty())
        return;
    // The assignment below destroys the former graph, perhaps another object's, so a task still
    // using it has to finish first.
    SettleDetector();
    graph = std::make_unique<DetectorGraph>(config);
    // If one object made graph 1 and a second then makes graph 2, the first holds 1 against a
    // count of 2 and no longer owns the graph.
    m_made = ++graphsMade;
    // Until StartRun(texture) starts the watch again, GetCurrentTimestamp gives UnsetTimestamp.
    stopwatch.invalidate();
}

QByteArray DemoGraph::GetConfig() const
{
    QFile file(cpuConfig);
    return !cpuConfig.isEmpty() && file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

Status DemoGraph::StartRun(const QImage& texture)
{
    Q_UNUSED(texture)
    stopwatch.start();
    return StartRun();
}

DetectorGraph::Timestamp DemoGraph::GetCurrentTimestamp() const
{
    if (!stopwatch.isValid())
        return DetectorGraph::UnsetTimestamp;
    return std::chrono::duration_cast<DetectorGraph::Timestamp>(std::chrono::nanoseconds(stopwatch.nsecsElapsed()));
}

Status DemoGraph::PushInput(TextureFrame& textureFrame)
{
    // Keeps to one picture at a time: the former one is finished, and its failure logged if nobody
    // has collected it, before the next begins.
    SettleDetector();
    // Taken here rather than in the task, so the time is that of the push and not of the thread's
    // start.
    currentTimestamp = GetCurrentTimestamp();
    if (!OwnsGraph()) {
        // The frame goes back on failure too. Otherwise it would stay counted as in use, and after
        // ten such pushes the pool would have none to hand out.
        textureFrame.Release();
        return {"The detector's graph was not made, or another has taken its place"};
    }
    // The picture is shared with the detector, not copied. Should the pool fill the frame again before the detector
    // is done, the frame gets bytes of its own then.
    working = std::async(std::launch::async,
                         [detector = graph.get(), picture = textureFrame.texture, time = currentTimestamp] {
                             return detector->AddPacketToInputStream(inputStream, picture, time);
                         });
    textureFrame.Release();
    return {};
}

Status DemoGraph::WaitForDetector()
{
    // get() empties the future, so a second call for the same picture returns a default Status at
    // once. An exception thrown in the task comes out here.
    return working.valid() ? working.get() : Status{};
}

void DemoGraph::Stop()
{
    SettleDetector();
    if (OwnsGraph())
        graph->CloseAllPacketSources();
}

void DemoGraph::PrepareDependentAsset(const QString& assetName, const QString& uniqueKey, bool overwrite)
{
    AssetLoader* const loader = resourceManager ? GetComponent<AssetLoader>(resourceManager) : nullptr;
    // Initialize prepares the models first, so this throw ends it before a graph is made.
    if (!loader)
        throw Error("There is no loader of the detector's models");
    loader->PrepareAsset(assetName, uniqueKey, overwrite);
}

Status PoseTrackingGraph::StartRun()
{
    if (!OwnsGraph())
        return {"The detector's graph was not made: it has no configuration"};
    // These pointers lead into the graph and are no longer valid once it is replaced, which is why
    // the fetch methods test OwnsGraph before they follow one.
    poseLandmarksStreamPoller = &graph->AddOutputStreamPoller(poseLandmarksStream);
    poseDetectionStreamPoller = &graph->AddOutputStreamPoller(poseDetectionStream);
    poseLandmarksPresenceStreamPoller = &graph->AddOutputStreamPoller(poseLandmarksPresenceStream);
    poseDetectionPresenceStreamPoller = &graph->AddOutputStreamPoller(poseDetectionPresenceStream);
    AssetLoader* const loader = resourceManager ? GetComponent<AssetLoader>(resourceManager) : nullptr;
    if (!loader)
        return {"There is no loader of the detector's models"};
    return graph->StartRun(loader->resourceManager());
}

PoseTrackingValuePtr PoseTrackingGraph::RenderOutput(WebCamScreenController& screenController,
                                                     const TextureFrame& textureFrame)
{
    PoseTrackingValuePtr value = FetchNextPoseTrackingValue();
    screenController.DrawScreen(textureFrame.texture);
    return value;
}

void PoseTrackingGraph::PrepareDependentAssets()
{
    PrepareDependentAsset("pose_detection.bytes", "pose_detection.bytes", false);
    PrepareDependentAsset("pose_landmark_full_body.bytes", "pose_landmark_full_body.bytes", false);
}

bool PoseTrackingGraph::FetchNextPoseLandmarksPresence()
{
    // Waiting comes first because the task may still be writing to the stream. The poller is null
    // until StartRun, and the tests run left to right, so it is followed only when set and owned.
    SettleDetector();
    return poseLandmarksPresenceStreamPoller && OwnsGraph()
        && FetchNext(*poseLandmarksPresenceStreamPoller, poseLandmarksPresenceStream, false);
}

NormalizedLandmarkList PoseTrackingGraph::FetchNextPoseLandmarks()
{
    SettleDetector();
    return poseLandmarksStreamPoller && OwnsGraph()
             ? FetchNext(*poseLandmarksStreamPoller, poseLandmarksStream, NormalizedLandmarkList())
             : NormalizedLandmarkList();
}

bool PoseTrackingGraph::FetchNextPoseDetectionPresence()
{
    SettleDetector();
    return poseDetectionPresenceStreamPoller && OwnsGraph()
        && FetchNext(*poseDetectionPresenceStreamPoller, poseDetectionPresenceStream, false);
}

Detection PoseTrackingGraph::FetchNextPoseDetection()
{
    SettleDetector();
    return poseDetectionStreamPoller && OwnsGraph()
             ? FetchNext(*poseDetectionStreamPoller, poseDetectionStream, Detection())
             : Detection();
}

PoseTrackingValuePtr PoseTrackingGraph::FetchNextPoseTrackingValue()
{
    SettleDetector();
    // The pollers belong to the graph that this object made.
    if (!poseLandmarksPresenceStreamPoller || !OwnsGraph())
        return std::make_shared<PoseTrackingValue>();
    // StartRun sets the four pointers in a row, so the one tested above stands for the other
    // three.
    return ReadPoseTrackingValue(*poseLandmarksPresenceStreamPoller, *poseLandmarksStreamPoller,
                                 *poseDetectionPresenceStreamPoller, *poseDetectionStreamPoller);
}

PoseTrackingValuePtr ReadPoseTrackingValue(OutputStreamPoller& landmarksPresence, OutputStreamPoller& landmarks,
                                           OutputStreamPoller& detectionPresence, OutputStreamPoller& detection)
{
    using Graph = PoseTrackingGraph;
    auto value = std::make_shared<PoseTrackingValue>();
    // The flag decides whether the landmark stream is read at all. A flag that is false or missing
    // leaves PoseLandmarkList as it was constructed.
    if (Graph::FetchNext(landmarksPresence, Graph::poseLandmarksPresenceStream, false))
        value->PoseLandmarkList = Graph::FetchNext(landmarks, Graph::poseLandmarksStream, NormalizedLandmarkList());
    // Read also in a frame without landmarks: a detection left unread would be taken for the next frame's.
    if (Graph::FetchNext(detectionPresence, Graph::poseDetectionPresenceStream, false))
        value->PoseDetection = Graph::FetchNext(detection, Graph::poseDetectionStream, Detection());
    return value;
}
