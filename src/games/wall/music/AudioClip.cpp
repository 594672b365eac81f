/*
 * Builds clips for music in memory and for effects on disk, working out each length once, at
 * creation.
 */
#include "AudioClip.h"

#include "games/kit/SoundClip.h"

#include <QFile>

namespace WallComing {

AudioClip AudioClip::Music(QString name, std::shared_ptr<const SoundSamples> samples)
{
    const float length = samples ? samples->Seconds() : 0;
    return {std::move(name), {}, std::move(samples), length};
}

AudioClip AudioClip::Effect(QString name, QString path)
{
    QFile file(path);
    // A file that cannot be opened, or yields no WAV length, gets 0.
    const float length = file.open(QFile::ReadOnly) ? WavSeconds(file.readAll()).value_or(0) : 0;
    return {std::move(name), std::move(path), nullptr, length};
}

} // namespace WallComing
