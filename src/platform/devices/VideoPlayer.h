#pragma once

#include "Devices.h"

#include <QImage>
#include <QObject>

/// One streaming video: a path or an address, opened with or without playing at once. Every signal arrives on the
/// main thread.
class VideoPlayer : public QObject {
    Q_OBJECT

public:
    virtual void Open(const QString& url, bool autoPlay) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Closes the media.
    virtual void Stop() = 0;
    virtual void Seek(double seconds) = 0;
    /// Whether the media starts again at its end, rather than stopping there; it holds for later openings too.
    virtual void SetLoop(bool loop) = 0;

    /// Seconds; a seek asked for before the media is known counts as its position.
    virtual double Time() const = 0;
    /// Seconds, 0 before the media is known.
    virtual double Length() const = 0;
    /// The seekable range in seconds, (0, 0) before the media is known.
    virtual std::pair<double, double> SeekableRange() const = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsPlaying() const = 0;
    /// Asked to stand still, or opened without playing.
    virtual bool IsPaused() const = 0;
    /// Stalled, waiting for the network.
    virtual bool IsBuffering() const = 0;
    /// The latest frame, null before the first.
    virtual QImage Frame() const = 0;

signals:
    void Started();
    void Paused();
    void FirstFrameReady();
    void Finished();
    void Failed(const QString& reason);
    void FrameChanged();
    void StateChanged();
};

/// Makes the players.
class VideoPlayback : public Device {
public:
    virtual std::unique_ptr<VideoPlayer> CreatePlayer() = 0;
};

/// libmpv, drawing into memory; it plays without a sound card.
class MpvVideoPlayback final : public VideoPlayback {
public:
    std::unique_ptr<VideoPlayer> CreatePlayer() override;
};
