#pragma once

#include "platform/devices/SoundPlayer.h"

#include <algorithm>
#include <memory>
#include <vector>

/// A sound output that keeps a list of what it was asked to play, for tests and scripts that cannot listen.
class SimulatedSoundPlayer final : public SoundPlayer {
public:
    struct Played {
        QString path;
        bool loop = false;
        float volume = 0;
    };

    /// What every player of the run was asked to play, in order; it outlives the player.
    struct Log {
        std::vector<Played> played;
        int stops = 0;
        /// The pieces of music that exist, each heard by nobody on the engine's clock.
        std::vector<const SoundPlayer::Music*> music;
        int musicPlays = 0;

        bool MusicPlaying() const
        {
            return std::ranges::any_of(music, [](const SoundPlayer::Music* piece) { return piece->IsPlaying(); });
        }
    };

    explicit SimulatedSoundPlayer(std::shared_ptr<Log> log = std::make_shared<Log>())
        : m_log(std::move(log))
    {
    }

    bool IsAvailable() const override { return true; }
    std::unique_ptr<Channel> NewChannel() override;
    /// Heard by nobody, on the engine's clock.
    std::unique_ptr<Music> NewMusic(std::shared_ptr<const SoundSamples> samples) override;
    const Log& Record() const { return *m_log; }

private:
    std::shared_ptr<Log> m_log;
};
