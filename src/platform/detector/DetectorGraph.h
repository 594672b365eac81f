#pragma once

#include "Landmarks.h"
#include "NeuralNetwork.h"

#include <QImage>

#include <boost/describe.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <variant>

class AssetManager;
class PoseTracker;

/// The outcome of a call to the detector.
struct [[nodiscard]] Status {
    QString error; ///< Empty on success.

    bool ok() const { return error.isEmpty(); }
    void ThrowIfFailed() const;
};

/// What a graph's configuration text holds, as JSON.
struct GraphConfig {
    struct Model {
        QString name;
        QString sha256;
    };

    /// The text that comes with the detector.
    static QByteArray PoseTrackingCpu();
    /// Half of the cores, at most four: more do not shorten a frame.
    static int DefaultThreads();

    QString inputStream;
    QString landmarksStream;
    QString landmarksPresenceStream;
    QString detectionStream;
    QString detectionPresenceStream;
    Model detectionModel;
    Model landmarkModel;
    int threads = DefaultThreads();
};
BOOST_DESCRIBE_STRUCT(GraphConfig::Model, (), (name, sha256))
BOOST_DESCRIBE_STRUCT(GraphConfig, (),
                      (inputStream, landmarksStream, landmarksPresenceStream, detectionStream, detectionPresenceStream,
                       detectionModel, landmarkModel, threads))

/// Reads one output stream of a graph, oldest packet first.
class OutputStreamPoller {
public:
    using Packet = std::variant<bool, NormalizedLandmarkList, Detection>;

    /// None when no packet is waiting.
    std::optional<Packet> Next();

private:
    friend class DetectorGraph;
    std::vector<Packet> m_packets;
};

/// The pose-landmark detector: pictures go into one stream, and four come out. Each picture gives one packet on both
/// presence streams, and one on the landmark or detection stream when its presence is true.
///
/// A picture is worked off before AddPacketToInputStream returns. It is therefore never copied, and polling never
/// waits.
class DetectorGraph {
public:
    using Timestamp = std::chrono::microseconds;
    static constexpr Timestamp UnsetTimestamp = Timestamp::min();

    explicit DetectorGraph(const QByteArray& configText);
    ~DetectorGraph();
    Q_DISABLE_COPY_MOVE(DetectorGraph)

    /// Lives as long as the graph. Packets of a stream without a poller are dropped.
    OutputStreamPoller& AddOutputStreamPoller(const QString& stream) { return m_pollers[stream]; }

    /// Loads the models and warms them up.
    Status StartRun(const AssetManager& assets);
    /// Takes an RGBA picture. Time stamps must rise.
    Status AddPacketToInputStream(const QString& stream, const QImage& picture, Timestamp timestamp);
    /// How long the landmark model took in the last frame that ran it; zero before.
    std::chrono::nanoseconds LastLandmarkModelTime() const;
    /// Ends the run and frees the models.
    void CloseAllPacketSources();

private:
    void Send(const QString& stream, OutputStreamPoller::Packet packet);

    std::optional<GraphConfig> m_config;
    std::map<QString, OutputStreamPoller> m_pollers;
    std::unique_ptr<PoseTracker> m_tracker;
    Timestamp m_lastTimestamp = UnsetTimestamp;
};
