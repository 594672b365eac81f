#pragma once

#include "Devices.h"
#include "platform/engine/Clock.h"

#include <QImage>

#include <functional>
#include <optional>

/// What a clip is made of. Its sound takes the rate and channels of the first sound laid into it.
struct ClipFormat {
    QSize size{1280, 720};
    int framesPerSecond = 30;
    int videoBitRate = 10'000'000;
    int keyFrameSeconds = 2;
    int audioBitRate = 64'000;
};

/// The time of a clip: it runs with the clock it is given and stands still while paused, so that a pause leaves no
/// trace in the clip.
class ClipClock {
public:
    explicit ClipClock(std::function<Duration()> now);

    Duration Now() const;
    void Pause();
    void Resume();
    bool IsPaused() const { return m_pausedAt.has_value(); }

private:
    std::function<Duration()> m_now;
    Duration m_origin;
    std::optional<Duration> m_pausedAt;
};

/// A sound to lay into a clip. It is opened and read on the recording's own thread, never on the main one.
class ClipSound {
public:
    virtual ~ClipSound() = default;

    /// False when there is no sound to be had; the rate and channels are known once it is open.
    virtual bool Open() = 0;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    /// Up to `frames` frames of interleaved samples from -1 to 1; 0 once the sound is over.
    virtual int Read(float* samples, int frames) = 0;
};

/// One clip being written. The caller hands over pictures and sounds, stamped with times on the clip's clock; the
/// recording's own thread encodes them. Each call returns at once, except Finish.
class ClipRecording {
public:
    /// A recording that is not finished is abandoned: its file is removed.
    virtual ~ClipRecording() = default;

    /// Makes a picture; called on the recording's own thread, so it must touch nothing that another thread changes.
    using Painting = std::function<QImage()>;

    /// The picture to show from `at` until the next one. Any size: it is scaled to the clip's.
    void AddPicture(QImage picture, Duration at)
    {
        AddPicture([picture = std::move(picture)] { return picture; }, at);
    }
    /// The same, painted on the recording's thread when its turn comes, so that the caller's thread does not wait
    /// for the painting. The painting is dropped, unpainted, when the encoder has fallen behind.
    virtual void AddPicture(Painting paint, Duration at) = 0;
    /// When the clip takes its next picture; pictures handed over before then are not used.
    virtual Duration NextPictureAt() const = 0;
    /// Lays the sound into the clip from `at` on, until EndSound, the next sound or the sound's end.
    virtual void StartSound(std::unique_ptr<ClipSound> sound, Duration at) = 0;
    /// Silence from `at` on.
    virtual void EndSound(Duration at) = 0;
    /// Waits until the file is written, `length` long. Its path; none when it could not be written, and then there
    /// is no file.
    virtual std::optional<QString> Finish(Duration length) = 0;
};

/// Writes MP4 clips into a folder of the app's own, each under a name of its own.
class ClipRecorder : public Device {
public:
    virtual std::unique_ptr<ClipRecording> Start(const ClipFormat& format) = 0;
    /// The sound track of a file or address, from that position on.
    virtual std::unique_ptr<ClipSound> SoundOf(const QString& url, Duration from) = 0;
    /// Removes the clips that an earlier run left behind.
    virtual void SweepLeftovers() = 0;
};

/// H.264 and AAC through libavformat.
class LinuxClipRecorder final : public ClipRecorder {
public:
    explicit LinuxClipRecorder(QString folder);

    std::unique_ptr<ClipRecording> Start(const ClipFormat& format) override;
    std::unique_ptr<ClipSound> SoundOf(const QString& url, Duration from) override;
    void SweepLeftovers() override;

    const QString& Folder() const { return m_folder; }

private:
    const QString m_folder;
};
