#pragma once

#include "platform/devices/SoundPlayer.h"
#include "platform/engine/Behaviour.h"

#include <QHash>

#include <deque>
#include <optional>

/// The games' short sounds and music, played from a pool of reused audio sources. One for the run: it outlives
/// scenes, and a second one made later removes itself.
class AudioManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString SoundsPath = QStringLiteral("Sounds/");

    static inline const QString CountDown321 = QStringLiteral("321倒计时");
    static inline const QString TimeWarning = QStringLiteral("ReactionFlow/倒计时");
    static inline const QString FireTorch = QStringLiteral("点燃火炬");
    static inline const QString MissTorch = QStringLiteral("错过火炬");
    static inline const QString UpLevel = QStringLiteral("upgrade");
    static inline const QString ClearPoint = QStringLiteral("ReactionFlow/成功命中");
    static inline const QString ClearWrongPoint = QStringLiteral("ReactionFlow/错误命中");
    static inline const QString MoleGameStart = QStringLiteral("打地鼠/开始");
    static inline const QString ShowNormalMole = QStringLiteral("打地鼠/棕地鼠出来");
    static inline const QString RedMoleWarning = QStringLiteral("打地鼠/红地鼠出来预警");
    static inline const QString HitMole = QStringLiteral("打地鼠/击中");
    static inline const QString HitBadMole = QStringLiteral("打地鼠/受伤");
    static inline const QString GetHeart = QStringLiteral("打地鼠/加血");
    static inline const QString ButtonClick = QString();

    static constexpr int StartSources = 5;

    /// One audio source, on its own child object "AudioSourceObj" of the manager's.
    struct AudioSource {
        QPointer<QQuickItem> object;
        std::unique_ptr<SoundPlayer::Channel> channel;
        QString clip; ///< The name of the clip it holds; empty when none.
        bool loop = false;
        float volume = 1;
        int play = 0; ///< Counts its plays, so that a late hand-back of an earlier one does nothing.
    };

    explicit AudioManager(QObject* parent = nullptr);
    ~AudioManager() override;

    /// The run's manager: the existing one, else one in a loaded scene, else a new persistent one.
    static AudioManager& Singleton();

    /// A clip that does not exist plays nothing. With singleton, a sound of that name that is playing already is not
    /// started again.
    void PlaySound(const QString& soundName, bool loop = false, bool singleton = false);
    void StopSound(const QString& soundName);
    /// Fades the first sound of that name out, then stops it.
    void SmoothStopSound(const QString& soundName);
    void PlayMusic(const QString& soundName);
    void StopMusic(const QString& soundName);
    void StopAllMusic();
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    float SoundVolume() const { return soundVolume; }
    float MusicVolume() const { return musicVolume; }

    const std::deque<AudioSource*>& FreeSources() const { return audioPool; }
    const std::vector<AudioSource*>& PlayingSounds() const { return playingSoundSources; }
    const std::vector<AudioSource*>& PlayingMusic() const { return playingMusicSources; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Clip {
        QString path;
        float seconds = 0;
    };

    std::optional<Clip> LoadClip(const QString& soundName);
    AudioSource* NewSource();
    AudioSource* TakeFree();
    AudioSource* Begin(const QString& soundName, bool loop, float volume, std::vector<AudioSource*>& list);
    /// Stops the source and gives it back, once: a source that is not in the list any more is left alone.
    void Release(AudioSource* source, std::vector<AudioSource*>& list);
    Routine HandBack(AudioSource* source, int play, float seconds);
    Routine FadeOut(AudioSource* source, int play);

    static inline QPointer<AudioManager> instance;

    std::vector<std::unique_ptr<AudioSource>> m_sources; ///< Every source made; none is destroyed.
    std::deque<AudioSource*> audioPool;
    std::vector<AudioSource*> playingSoundSources;
    std::vector<AudioSource*> playingMusicSources;
    QHash<QString, std::optional<Clip>> m_clips;
    float soundVolume = 1;
    float musicVolume = 1;
};
