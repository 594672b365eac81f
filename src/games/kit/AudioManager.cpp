/*
 * Plays sounds and music by name through sources that move between a free queue and one of two
 * playing lists, while m_sources owns them for the manager's whole life. Starting goes through
 * Begin, which finds the clip, takes a source and lists it; stopping by name, by fade or at the
 * clip's end goes through Release, which unlists the source and queues it again. Both raise the
 * source's play count, and a waiting coroutine compares that with the count it was given, so a
 * source reused meanwhile is left to its new sound.
 */
#include "AudioManager.h"

#include "SoundClip.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

#include <QFile>

namespace {

AudioManager::AudioSource* Find(const std::vector<AudioManager::AudioSource*>& list, const QString& soundName)
{
    const auto found = std::ranges::find(list, soundName, &AudioManager::AudioSource::clip);
    return found == list.end() ? nullptr : *found;
}

} // namespace

AudioManager::AudioManager(QObject* parent)
    : Behaviour(parent)
{
}

AudioManager::~AudioManager() = default;

AudioManager& AudioManager::Singleton()
{
    // A new manager is not assigned here: its Awake sets instance, so that must have run before
    // the last line dereferences it.
    if (!instance) {
        if (AudioManager* found = FindObjectOfType<AudioManager>())
            instance = found;
        else
            AddComponent<AudioManager>(NewPersistentObject("AudioManager"));
    }
    return *instance;
}

void AudioManager::Awake()
{
    if (instance && instance != this) {
        Destroy(item());
        return;
    }
    instance = this;
    DontDestroyOnLoad(item());
    for (int i = 0; i < StartSources; ++i)
        audioPool.push_back(NewSource());
}

void AudioManager::OnDestroy()
{
    for (const auto& source : m_sources)
        source->channel->Stop();
}

std::optional<AudioManager::Clip> AudioManager::LoadClip(const QString& soundName)
{
    const auto known = m_clips.constFind(soundName);
    // A failed lookup is remembered too, as an empty optional: a missing or unreadable clip is
    // tried and warned about once, then answered from the table.
    if (known != m_clips.cend())
        return *known;
    std::optional<Clip> clip;
    const QString path = Assets::Instance().Path(AssetKind::File, SoundsPath + soundName);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        if (const auto seconds = WavSeconds(file.readAll()))
            clip = Clip{path, *seconds};
    }
    if (!clip)
        Log::Warning(QString("No sound clip \"%1\"").arg(SoundsPath + soundName));
    m_clips.insert(soundName, clip);
    return clip;
}

AudioManager::AudioSource* AudioManager::NewSource()
{
    auto source = std::make_unique<AudioSource>();
    source->object = NewObject("AudioSourceObj", item());
    source->channel = Devices::Get<SoundPlayer>().NewChannel();
    m_sources.push_back(std::move(source));
    return m_sources.back().get();
}

AudioManager::AudioSource* AudioManager::TakeFree()
{
    // The pool grows on demand: a sixth sound beside five playing ones gets a new source, and all
    // six are reused later.
    if (audioPool.empty())
        return NewSource();
    AudioSource* const source = audioPool.front();
    audioPool.pop_front();
    return source;
}

AudioManager::AudioSource* AudioManager::Begin(const QString& soundName, bool loop, float volume,
                                               std::vector<AudioSource*>& list)
{
    const std::optional<Clip> clip = LoadClip(soundName);
    if (!clip)
        return nullptr;
    AudioSource* const source = TakeFree();
    source->clip = soundName;
    source->loop = loop;
    source->volume = volume;
    // Raised before HandBack is given the value. Begin turns 0 into 1, Release makes it 2 and the
    // next Begin 3; a hand-back still waiting with 1 then does nothing.
    ++source->play;
    // Without a sound output nothing is heard, but the source is taken for the clip's length all the same.
    source->channel->Play(clip->path, loop, volume);
    list.push_back(source);
    // A looping source has no end to wait for. HandBack looks in the sound list only, which
    // suffices because music is started looping.
    if (!loop)
        StartCoroutine(HandBack(source, source->play, clip->seconds));
    return source;
}

void AudioManager::Release(AudioSource* source, std::vector<AudioSource*>& list)
{
    const auto found = std::ranges::find(list, source);
    if (found == list.end())
        return;
    list.erase(found);
    source->channel->Stop();
    source->clip.clear();
    ++source->play;
    audioPool.push_back(source);
}

Routine AudioManager::HandBack(AudioSource* source, int play, float seconds)
{
    co_await Seconds(seconds);
    if (source->play == play)
        Release(source, playingSoundSources);
}

Routine AudioManager::FadeOut(AudioSource* source, int play)
{
    // Falls by 0.5 a second, so from 1 it takes about 1.8 seconds to reach 0.1. If the clip ends
    // or is stopped first, the count differs and the fade gives up.
    while (source->play == play && source->volume > 0.1f) {
        source->volume -= 0.5f * Time::Delta();
        source->channel->SetVolume(source->volume);
        co_await NextFrame();
    }
    if (source->play == play)
        Release(source, playingSoundSources);
}

void AudioManager::PlaySound(const QString& soundName, bool loop, bool singleton)
{
    if (singleton && Find(playingSoundSources, soundName))
        return;
    Begin(soundName, loop, soundVolume, playingSoundSources);
}

void AudioManager::StopSound(const QString& soundName)
{
    // New plays are appended, so the first match is the one started earliest; others of the same
    // name go on.
    if (AudioSource* source = Find(playingSoundSources, soundName))
        Release(source, playingSoundSources);
}

void AudioManager::SmoothStopSound(const QString& soundName)
{
    if (AudioSource* source = Find(playingSoundSources, soundName))
        StartCoroutine(FadeOut(source, source->play));
}

void AudioManager::PlayMusic(const QString& soundName)
{
    if (!Find(playingMusicSources, soundName))
        Begin(soundName, true, musicVolume, playingMusicSources);
}

void AudioManager::StopMusic(const QString& soundName)
{
    if (AudioSource* source = Find(playingMusicSources, soundName))
        Release(source, playingMusicSources);
}

void AudioManager::StopAllMusic()
{
    // Release shortens the list on each turn, which ends the loop; the erasing would break a
    // range-for over it.
    while (!playingMusicSources.empty())
        Release(playingMusicSources.front(), playingMusicSources);
}

void AudioManager::SetSoundVolume(float volume)
{
    soundVolume = volume;
    for (AudioSource* source : playingSoundSources) {
        // The stored volume changes too, because a fade in progress counts down from it.
        source->volume = volume;
        source->channel->SetVolume(volume);
    }
}

void AudioManager::SetMusicVolume(float volume)
{
    musicVolume = volume;
    for (AudioSource* source : playingMusicSources) {
        source->volume = volume;
        source->channel->SetVolume(volume);
    }
}
