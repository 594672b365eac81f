#pragma once

#include <QImage>

#include <memory>

/// Decodes a video or picture file frame by frame, upright and at its own size.
class VideoReader {
public:
    /// Throws when the file holds no pictures.
    explicit VideoReader(const QString& path);
    ~VideoReader();
    Q_DISABLE_COPY_MOVE(VideoReader)

    double FramesPerSecond() const;
    /// The next frame as RGBA; null after the last.
    QImage Next();

private:
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
};
