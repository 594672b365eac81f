#pragma once

#include "platform/devices/SoundPlayer.h"

#include <QString>

#include <memory>

namespace WallComing {

/// A sound that a source can hold: music decoded into memory, or an effect played from its file.
struct AudioClip {
    QString name;
    QString path; ///< A file that the sound player can open; empty for music made in memory.
    std::shared_ptr<const SoundSamples> samples;
    float length = 0; ///< Seconds.

    /// Music of that many samples; its length is theirs.
    static AudioClip Music(QString name, std::shared_ptr<const SoundSamples> samples);
    /// An effect played from its file; its length is read from the file's header when it is a WAV.
    static AudioClip Effect(QString name, QString path);
};

/// The four sources of the game's sounds.
enum class AudioType { MusicAudio = 0, PassAudio = 1, GoodAudio = 2, MissAudio = 3 };

} // namespace WallComing
