#pragma once

#include "Devices.h"

#include <QString>

#include <memory>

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

    virtual bool IsAvailable() const = 0;
    virtual std::unique_ptr<Channel> NewChannel() = 0;
};

/// Plays through Qt Multimedia's sound effects; unavailable where the system has no sound output.
class LinuxSoundPlayer final : public SoundPlayer {
public:
    bool IsAvailable() const override;
    std::unique_ptr<Channel> NewChannel() override;
};
