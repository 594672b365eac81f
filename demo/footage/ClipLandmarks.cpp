/*
 * Runs the pose graph over single pictures or a whole clip and collects the landmarks. The
 * constructor starts the graph once; after that each picture goes in with a later timestamp and
 * its result is taken before the next one. Read scales the result to pixels, and Detect feeds it
 * the frames of a VideoReader.
 */
#include "ClipLandmarks.h"

#include "VideoReader.h"
#include "platform/detector/AssetManager.h"
#include "platform/engine/Json.h"

#include <QFileInfo>

StandaloneDetector::StandaloneDetector()
    : m_config(Json::FromText<GraphConfig>(GraphConfig::PoseTrackingCpu()).value())
    , m_graph(GraphConfig::PoseTrackingCpu())
    , m_landmarks(m_graph.AddOutputStreamPoller(m_config.landmarksStream))
{
    // The poller is attached in the initializer list and the models are prepared here, both before
    // the run starts.
    AssetManager assets;
    for (const QString& name : {m_config.detectionModel.name, m_config.landmarkModel.name})
        assets.PrepareAsset(name, name, false);
    m_graph.StartRun(assets).ThrowIfFailed();
}

std::optional<std::vector<QVector2D>> StandaloneDetector::Read(const QImage& picture, std::chrono::microseconds step)
{
    const std::optional<NormalizedLandmarkList> landmarks = ReadLandmarks(picture, step);
    if (!landmarks)
        return std::nullopt;
    std::vector<QVector2D> points;
    for (const NormalizedLandmark& landmark : *landmarks)
        points.emplace_back(landmark.x * float(picture.width()), landmark.y * float(picture.height()));
    return points;
}

std::optional<NormalizedLandmarkList> StandaloneDetector::ReadLandmarks(const QImage& picture,
                                                                        std::chrono::microseconds step)
{
    // Time adds up over the calls, so the first picture is stamped `step` rather than zero, and
    // one detector should serve one sequence.
    m_graph
        .AddPacketToInputStream(m_config.inputStream, picture.convertToFormat(QImage::Format_RGBA8888), m_time += step)
        .ThrowIfFailed();
    const auto packet = m_landmarks.Next();
    if (!packet)
        return std::nullopt;
    return std::get<NormalizedLandmarkList>(*packet);
}

ClipLandmarks ClipLandmarks::Detect(const QString& path, std::optional<qint64> stepMicroseconds)
{
    VideoReader video(path);
    StandaloneDetector detector;
    ClipLandmarks result{.clip = QFileInfo(path).fileName(), .fps = video.FramesPerSecond(), .source = "Korvato"};
    // 30 frames a second give 33333. A step from the caller replaces this one but leaves fps as
    // the file has it.
    result.timestamp_step_us = stepMicroseconds.value_or(std::llround(1e6 / result.fps));

    for (QImage picture = video.Next(); !picture.isNull(); picture = video.Next()) {
        result.width = picture.width();
        result.height = picture.height();
        // Added before detection, so a frame with nobody keeps an empty entry and the indices
        // still match the clip's frames.
        auto& frame = result.frames.emplace_back();
        if (const auto points = detector.Read(picture, std::chrono::microseconds(result.timestamp_step_us))) {
            frame.emplace();
            for (const QVector2D point : *points)
                frame->push_back({std::round(point.x() * 100) / 100, std::round(point.y() * 100) / 100});
        }
    }
    return result;
}
