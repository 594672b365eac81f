#pragma once

#include "platform/detector/DetectorGraph.h"

#include <array>

/// The detector on its own, with the models and the configuration that the app uses.
class StandaloneDetector {
public:
    /// Throws when the detector does not start.
    StandaloneDetector();

    /// The landmarks in pixels; none when nobody is seen. The picture follows the last one by `step`.
    std::optional<std::vector<QVector2D>> Read(const QImage& picture,
                                               std::chrono::microseconds step = std::chrono::microseconds(33333));
    /// The landmarks as the app's pose graph gives them, from 0 to 1 across the picture.
    std::optional<NormalizedLandmarkList> ReadLandmarks(const QImage& picture, std::chrono::microseconds step);

private:
    GraphConfig m_config;
    DetectorGraph m_graph;
    OutputStreamPoller& m_landmarks;
    DetectorGraph::Timestamp m_time{};
};

/// The landmarks of every frame of a clip, in the form in which detectors are compared.
struct ClipLandmarks {
    /// Without a step, frames are as far apart as the file says. Throws when the clip cannot be read.
    static ClipLandmarks Detect(const QString& path, std::optional<qint64> stepMicroseconds);

    QString clip;
    int width = 0;
    int height = 0;
    double fps = 0;
    qint64 timestamp_step_us = 0;
    QString source;
    /// For each frame nobody, or 33 rows of x and y in pixels from the top left.
    std::vector<std::optional<std::vector<std::vector<float>>>> frames;
};
BOOST_DESCRIBE_STRUCT(ClipLandmarks, (), (clip, width, height, fps, timestamp_step_us, source, frames))
