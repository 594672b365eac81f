#pragma once

#include "TextureFrame.h"

class WebCamScreenController;
#include "motion/model/PoseData.h"
#include "platform/detector/AssetManager.h"
#include "platform/detector/DetectorGraph.h"

#include <QElapsedTimer>

#include <future>

/// The whole answer to one pushed frame, every stream read, so that the next frame's answer is its own.
PoseTrackingValuePtr ReadPoseTrackingValue(OutputStreamPoller& landmarksPresence, OutputStreamPoller& landmarks,
                                           OutputStreamPoller& detectionPresence, OutputStreamPoller& detection);

/// Makes the detector's model files available by name; on the object "ResourceManager".
class AssetLoader : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    virtual void PrepareAsset(const QString& name, const QString& uniqueKey, bool overwrite);
    void PrepareAsset(const QString& name, bool overwrite) { PrepareAsset(name, name, overwrite); }
    const AssetManager& resourceManager() const { return m_resourceManager; }

protected:
    AssetManager m_resourceManager;
};

/// The models as they come with the app; it forgets them when it goes.
class AssetBundleLoader : public AssetLoader {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssetLoader::AssetLoader;

protected:
    void OnDestroy() override { m_resourceManager.ClearAllCacheFiles(); }
};

class LocalAssetLoader : public AssetLoader {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssetLoader::AssetLoader;
};

/// Runs the detector's graph for the object that carries it. There is one graph at a time in the process.
///
/// Only the CPU path is built: the GPU path needs a GL context of the detector's own, which this platform does not
/// have, so a graph asked to run on the GPU does not start.
class DemoGraph : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// The resource path of the graph's configuration text.
    Q_PROPERTY(QString cpuConfig MEMBER cpuConfig)

public:
    static inline const QString inputStream = QStringLiteral("input_video");

    using Behaviour::Behaviour;

    /// Prepares the models and makes the graph; no graph without a configuration.
    virtual void Initialize();
    virtual Status StartRun() = 0;
    Status StartRun(const QImage& texture);
    /// Hands the frame's picture to the detector, which works on a thread of its own, and the frame back to its pool.
    virtual Status PushInput(TextureFrame& textureFrame);
    /// Waits for the detector to finish the picture pushed last; how that went. The answers are read after it.
    static Status WaitForDetector();
    virtual void Stop();
    virtual void PrepareDependentAssets() {}

    bool IsGpuEnabled() const { return false; }
    QByteArray GetConfig() const;
    DetectorGraph::Timestamp GetCurrentTimestamp() const;
    void PrepareDependentAsset(const QString& assetName, const QString& uniqueKey, bool overwrite);
    void PrepareDependentAsset(const QString& assetName, bool overwrite)
    {
        PrepareDependentAsset(assetName, assetName, overwrite);
    }

    /// The next packet of the stream; the failed value when there is none.
    template <typename T>
    static T FetchNext(OutputStreamPoller& poller, const QString& streamName, T failedValue)
    {
        Q_UNUSED(streamName)
        if (auto packet = poller.Next(); packet && std::holds_alternative<T>(*packet))
            return std::get<T>(std::move(*packet));
        return failedValue;
    }

    /// A list stream's next packet; an empty list when there is none.
    template <typename T>
    static std::vector<T> FetchNextVector(OutputStreamPoller& poller, const QString& streamName)
    {
        return FetchNext(poller, streamName, std::vector<T>());
    }

    QString cpuConfig;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Whether the process's graph is still the one this object made: another graph object replaces it.
    bool OwnsGraph() const { return graph && m_made != 0 && m_made == graphsMade; }

    static inline std::unique_ptr<DetectorGraph> graph;
    /// Counts the graphs made in the run. A graph is known by its number, never by its address, which a later one
    /// may be given.
    static inline quint64 graphsMade = 0;
    quint64 m_made = 0;
    static inline DetectorGraph::Timestamp currentTimestamp = DetectorGraph::UnsetTimestamp;
    /// The picture the detector works on, if any. Nothing else touches the graph until it is done.
    static inline std::future<Status> working;
    QPointer<QQuickItem> resourceManager;
    QElapsedTimer stopwatch;
};

/// The pose graph: landmarks, the detection and their two presence flags.
class PoseTrackingGraph : public DemoGraph {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString poseLandmarksStream = QStringLiteral("pose_landmarks_smoothed");
    static inline const QString poseDetectionStream = QStringLiteral("pose_detection");
    static inline const QString poseLandmarksPresenceStream = QStringLiteral("pose_landmarks_smoothed_presence");
    static inline const QString poseDetectionPresenceStream = QStringLiteral("pose_detection_presence");

    using DemoGraph::DemoGraph;
    using DemoGraph::StartRun;

    Status StartRun() override;
    void PrepareDependentAssets() override;
    /// Reads the next answer and copies the frame into the controller's output picture, for a scene that shows what
    /// the graph saw. The pose service reads its answers itself.
    PoseTrackingValuePtr RenderOutput(WebCamScreenController& screenController, const TextureFrame& textureFrame);

    /// The whole answer to one pushed frame, every stream read, so that the next frame's answer is its own.
    PoseTrackingValuePtr FetchNextPoseTrackingValue();
    bool FetchNextPoseLandmarksPresence();
    NormalizedLandmarkList FetchNextPoseLandmarks();
    bool FetchNextPoseDetectionPresence();
    Detection FetchNextPoseDetection();

private:
    OutputStreamPoller* poseLandmarksStreamPoller = nullptr;
    OutputStreamPoller* poseDetectionStreamPoller = nullptr;
    OutputStreamPoller* poseLandmarksPresenceStreamPoller = nullptr;
    OutputStreamPoller* poseDetectionPresenceStreamPoller = nullptr;
};
