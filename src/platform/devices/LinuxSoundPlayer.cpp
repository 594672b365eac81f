#include "OutputMusic.h"
#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectChannel final : public SoundPlayer::Channel {
public:
    bool Play(const QString& path, bool loop, float volume) override
    {
        // An effect is made only for a real output: without one, Qt's audio sink fails to open.
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->stop();
        m_effect->setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
        m_effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        m_effect->setVolume(volume);
        m_effect->play();
        return true;
    }

    void SetVolume(float volume) override
    {
        if (m_effect)
            m_effect->setVolume(volume);
    }

    void Stop() override
    {
        if (m_effect)
            m_effect->stop();
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

bool LinuxSoundPlayer::IsAvailable() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<SoundPlayer::Channel> LinuxSoundPlayer::NewChannel()
{
    return std::make_unique<EffectChannel>();
}

std::unique_ptr<SoundPlayer::Music> LinuxSoundPlayer::NewMusic(std::shared_ptr<const SoundSamples> samples)
{
    // Without an output the sink would fail to open: the music then plays on the clock alone.
    if (QMediaDevices::audioOutputs().isEmpty())
        return std::make_unique<ClockedMusic>(std::move(samples));
    return std::make_unique<OutputMusic>(std::move(samples), QMediaDevices::defaultAudioOutput());
}
