#pragma once

#include <QImage>
#include <QString>

#include <memory>

/// Writes an MP4 file: H.264 pictures at a steady rate and, when asked, a mono AAC track.
class VideoWriter {
public:
    VideoWriter(const QString& path, QSize size, int framesPerSecond, bool withSound);
    ~VideoWriter();
    Q_DISABLE_COPY_MOVE(VideoWriter)

    /// Any size; it is scaled to the file's.
    void AddFrame(const QImage& picture);
    /// Samples from -1 to 1 at SampleRate, in any amounts.
    void AddSound(const std::vector<float>& samples);
    /// Flushes and closes the file; throws when it could not be written.
    void Finish();

    static constexpr int SampleRate = 44100;

private:
    struct State;
    std::unique_ptr<State> m;
};
