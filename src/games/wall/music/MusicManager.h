#pragma once

#include "AudioClip.h"
#include "platform/engine/Behaviour.h"

#include <QHash>
#include <QPointer>

#include <optional>

namespace WallComing {

/// The wall game's music and its three effect sounds, each on a source of its own, a child object of the manager's.
/// The music's position is what the player hears; without a sound output it runs on the engine's clock.
class MusicManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The effects' asset keys, set in the scene.
    Q_PROPERTY(QString passAudioClip MEMBER passAudioClip)
    Q_PROPERTY(QString missAudioClip MEMBER missAudioClip)
    Q_PROPERTY(QString goodAudioClip MEMBER goodAudioClip)

public:
    struct AudioSource {
        QPointer<QQuickItem> object;
        std::optional<AudioClip> clip;
        std::unique_ptr<SoundPlayer::Channel> channel;
        std::unique_ptr<SoundPlayer::Music> music;
        bool playOnAwake = true;
    };

    static inline QPointer<MusicManager> instance;

    explicit MusicManager(QObject* parent = nullptr);
    ~MusicManager() override;

    // Each acts only when the source of the type holds a clip.
    void Play(AudioType type);
    void Pause(AudioType type);
    void Stop(AudioType type);
    /// Plays from the start.
    void RePlay(AudioType type);
    void AddAudioClip(const AudioClip& clip, AudioType type);

    /// Seconds of the music as the player hears them at the start of this frame.
    float GetMusicTime() const;
    /// Moves the music there.
    void GetMusicTime(float time);
    /// The music clip's length; 0 without one.
    float GetMusicTotalLength() const;
    /// The music played to its end and has not been started again.
    bool MusicHasEnded() const;
    /// Whether the type's source holds a clip.
    bool ErrorMessge(AudioType type) const;

    const AudioSource& Source(AudioType type) const { return *audioSourceComponent.value(type); }

    QString passAudioClip;
    QString missAudioClip;
    QString goodAudioClip;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AudioSource* SourceWithClip(AudioType type) const;
    void AddEffect(const QString& assetKey, AudioType type);

    AudioSource musicAudio;
    AudioSource passAudio;
    AudioSource goodAudio;
    AudioSource missAudio;
    QHash<AudioType, AudioSource*> audioSourceComponent;
};

} // namespace WallComing
