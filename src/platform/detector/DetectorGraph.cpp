/*
 * Wraps the pose tracker in a graph with named streams. StartRun creates the tracker from the
 * parsed configuration, AddPacketToInputStream runs it on one picture, and Send puts the results
 * in the queues of the pollers, from which the caller takes them with Next. Errors thrown by the
 * tracker or the asset lookup come back as a Status. Pollers have to be added before the picture
 * whose packets they should get.
 */
#include "DetectorGraph.h"

#include "AssetManager.h"
#include "PoseTracker.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QFile>
#include <QThread>

namespace {

// Turns only Error into a Status; other exceptions pass through to the caller.
Status StatusOf(const auto& work)
{
    try {
        work();
        return {};
    } catch (const Error& error) {
        return {error.what()};
    }
}

} // namespace

void Status::ThrowIfFailed() const
{
    if (!ok())
        throw Error(error);
}

QByteArray GraphConfig::PoseTrackingCpu()
{
    QFile file(":/detector/pose_tracking_cpu.json");
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

int GraphConfig::DefaultThreads()
{
    // With 6 cores this gives 3, with 16 it gives 4, and a single core, which halves to 0, still
    // gets 1.
    return std::clamp(QThread::idealThreadCount() / 2, 1, 4);
}

std::optional<OutputStreamPoller::Packet> OutputStreamPoller::Next()
{
    if (m_packets.empty())
        return std::nullopt;
    std::optional<Packet> packet = std::move(m_packets.front());
    m_packets.erase(m_packets.begin());
    return packet;
}

DetectorGraph::DetectorGraph(const QByteArray& configText)
    : m_config(Json::FromText<GraphConfig>(configText))
{
}

DetectorGraph::~DetectorGraph() = default;

Status DetectorGraph::StartRun(const AssetManager& assets)
{
    if (!m_config)
        return {"The detector's configuration is not a JSON object"};
    const auto file = [&](const GraphConfig::Model& model) {
        return ModelFile{assets.PathOf(model.name), model.sha256};
    };
    // The paths are looked up inside the call, so an asset that was not prepared also ends as a
    // Status.
    return StatusOf([&] {
        m_tracker = std::make_unique<PoseTracker>(file(m_config->detectionModel), file(m_config->landmarkModel),
                                                  m_config->threads);
    });
}

Status DetectorGraph::AddPacketToInputStream(const QString& stream, const QImage& picture, Timestamp timestamp)
{
    // A tracker exists only after StartRun found a configuration, so m_config can be read from
    // here on.
    if (!m_tracker)
        return {"The detector is not running"};
    if (stream != m_config->inputStream)
        return {"The detector has no input stream " + stream};
    if (picture.format() != QImage::Format_RGBA8888 && picture.format() != QImage::Format_RGBX8888)
        return {"The detector takes only RGBA pictures"};
    if (timestamp <= m_lastTimestamp)
        return {"The detector needs rising time stamps"};
    // Stored before the tracking, so a picture that fails still uses up its time stamp.
    m_lastTimestamp = timestamp;

    return StatusOf([&] {
        const auto [landmarks, detection] = m_tracker->Track(picture, timestamp);
        Send(m_config->landmarksPresenceStream, landmarks.has_value());
        if (landmarks)
            Send(m_config->landmarksStream, NormalizedLandmarkList(landmarks->begin(), landmarks->end()));
        // Usually false while a person is being followed, because the tracker then skips the
        // detection.
        Send(m_config->detectionPresenceStream, detection.has_value());
        if (detection)
            Send(m_config->detectionStream, *detection);
    });
}

std::chrono::nanoseconds DetectorGraph::LastLandmarkModelTime() const
{
    return m_tracker ? m_tracker->LandmarkModelTime() : std::chrono::nanoseconds();
}

void DetectorGraph::CloseAllPacketSources()
{
    // Waiting packets and the last time stamp stay: a later StartRun on this graph must go on with
    // higher stamps.
    m_tracker.reset();
}

void DetectorGraph::Send(const QString& stream, OutputStreamPoller::Packet packet)
{
    // Looks up with find, as operator[] would create a poller whose queue nobody empties.
    if (const auto poller = m_pollers.find(stream); poller != m_pollers.end())
        poller->second.m_packets.push_back(std::move(packet));
}
