/*
 * Writes requests for sound into a shared log instead of playing them. The player hands the same
 * log to each channel and piece of music it makes, and these hold it by shared pointer, so they
 * may outlive the player.
 */
#include "SimulatedSoundPlayer.h"

namespace {

class RecordingChannel final : public SoundPlayer::Channel {
public:
    explicit RecordingChannel(std::shared_ptr<SimulatedSoundPlayer::Log> log)
        : m_log(std::move(log))
    {
    }

    bool Play(const QString& path, bool loop, float volume) override
    {
        // Success is reported for any path, since the file is not looked at.
        m_log->played.push_back({path, loop, volume});
        return true;
    }

    void SetVolume(float) override {}
    void Stop() override { ++m_log->stops; }

private:
    std::shared_ptr<SimulatedSoundPlayer::Log> m_log;
};

class SimulatedMusic final : public ClockedMusic {
public:
    SimulatedMusic(std::shared_ptr<const SoundSamples> samples, std::shared_ptr<SimulatedSoundPlayer::Log> log)
        : ClockedMusic(std::move(samples))
        , m_log(std::move(log))
    {
        // The log holds a plain pointer that owns nothing, so the destructor has to take it out
        // again; otherwise MusicPlaying would call into a destroyed piece.
        m_log->music.push_back(this);
    }

    ~SimulatedMusic() override { std::erase(m_log->music, this); }

    void Play() override
    {
        // Asked before the base class starts the piece, so a repeated Play while it sounds is not
        // counted.
        if (!IsPlaying())
            ++m_log->musicPlays;
        ClockedMusic::Play();
    }

private:
    std::shared_ptr<SimulatedSoundPlayer::Log> m_log;
};

} // namespace

std::unique_ptr<SoundPlayer::Channel> SimulatedSoundPlayer::NewChannel()
{
    return std::make_unique<RecordingChannel>(m_log);
}

std::unique_ptr<SoundPlayer::Music> SimulatedSoundPlayer::NewMusic(std::shared_ptr<const SoundSamples> samples)
{
    return std::make_unique<SimulatedMusic>(std::move(samples), m_log);
}
