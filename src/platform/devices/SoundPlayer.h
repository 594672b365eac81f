#pragma once

#include "Devices.h"
#include "platform/engine/Clock.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

/// Sound decoded whole into memory: interleaved frames of floats.
struct SoundSamples {
    int rate = 48000;
    int channels = 2;
    std::vector<float> data;

    qint64 Frames() const { return channels > 0 ? qint64(data.size()) / channels : 0; }
    float Seconds() const { return rate > 0 ? float(double(Frames()) / rate) : 0; }
};

/// Short sound clips, each played on a channel of its own. A channel says nothing of when its clip ends: a machine
/// without a sound output may report it playing for ever, so the caller keeps the time itself.
class SoundPlayer : public Device {
public:
    class Channel {
    public:
        virtual ~Channel() = default;
        /// Starts the clip at that path (one that QFile can open) from its beginning. False, with nothing played,
        /// where there is no sound output.
        virtual bool Play(const QString& path, bool loop, float volume) = 0;
        virtual void SetVolume(float volume) = 0;
        virtual void Stop() = 0;
    };

    /// A piece of music in memory. Its position is what the listener hears at the start of the running frame, so
    /// that every reader in a frame sees one value; without a sound output it runs on the engine's clock, silently.
    class Music {
    public:
        virtual ~Music() = default;
        /// From where it stands; from the start once it has ended.
        virtual void Play() = 0;
        virtual void Pause() = 0;
        /// Stops and goes back to the start.
        virtual void Stop() = 0;
        virtual void Seek(float seconds) = 0;
        virtual void SetVolume(float volume) = 0;
        virtual float Position() const = 0;
        virtual float Length() const = 0;
        virtual bool IsPlaying() const = 0;
        /// It played to its end, and has not been started or moved since.
        virtual bool HasEnded() const = 0;
        /// The last samples of one channel that the listener has heard, up to the position, oldest first; zeros
        /// before the start.
        virtual void HeardSamples(int channel, std::span<float> out) const = 0;
    };

    virtual bool IsAvailable() const = 0;
    virtual std::unique_ptr<Channel> NewChannel() = 0;
    virtual std::unique_ptr<Music> NewMusic(std::shared_ptr<const SoundSamples> samples) = 0;
};

/// Music heard by nobody, whose position runs on the engine's clock: what plays where there is no sound output.
class ClockedMusic : public SoundPlayer::Music {
public:
    explicit ClockedMusic(std::shared_ptr<const SoundSamples> samples);

    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(float seconds) override;
    void SetVolume(float) override {}
    float Position() const override;
    float Length() const override { return m_length; }
    bool IsPlaying() const override;
    bool HasEnded() const override;
    void HeardSamples(int channel, std::span<float> out) const override;

protected:
    /// Moves where it stands by that many seconds, as a correction towards what is heard.
    void Shift(float seconds) const;

    const std::shared_ptr<const SoundSamples> m_samples;

private:
    const float m_length;
    mutable float m_from = 0;            ///< The position when it last started or stopped, with the corrections since.
    std::optional<Duration> m_startedAt; ///< The frame in which it started; none while it stands.
};

/// Plays effects through Qt Multimedia's sound effects and music through an audio sink on a thread of its own;
/// unavailable where the system has no sound output, where music plays on the engine's clock.
class LinuxSoundPlayer final : public SoundPlayer {
public:
    bool IsAvailable() const override;
    std::unique_ptr<Channel> NewChannel() override;
    std::unique_ptr<Music> NewMusic(std::shared_ptr<const SoundSamples> samples) override;
};
