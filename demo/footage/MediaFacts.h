#pragma once

#include <QSize>
#include <QString>

#include <vector>

/// What a media file holds, read from its packets rather than from what its header claims.
struct MediaFacts {
    QSize size;
    double framesPerSecond = 0;
    int frames = 0;
    /// Seconds of the pictures and of the whole file.
    double videoSeconds = 0;
    double seconds = 0;
    /// Bits a second, over the whole stream.
    double videoBitRate = 0;
    std::vector<double> keyFrameSeconds;
    int bFrames = 0;

    bool hasSound = false;
    int sampleRate = 0;
    int channels = 0;
    double audioBitRate = 0;
    double soundSeconds = 0;

    /// Throws when the file cannot be read.
    static MediaFacts Of(const QString& path);
};
