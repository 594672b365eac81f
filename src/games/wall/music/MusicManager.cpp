/*
 * Gives four audio sources a channel and a clip, and turns play, pause, stop and replay into calls
 * on whichever player the clip needs. A clip with decoded samples gets a Music object, which has a
 * position to read and seek; a clip without samples is played by its path on the source's channel.
 * Awake must run first, because it fills the table through which the other methods find a source.
 * Requests for a source without a clip do nothing.
 */
#include "MusicManager.h"

#include "AudioPeer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

namespace WallComing {

MusicManager::MusicManager(QObject* parent)
    : Behaviour(parent)
{
}

MusicManager::~MusicManager() = default;

void MusicManager::Awake()
{
    instance = this;
    const std::pair<AudioType, AudioSource*> sources[] = {{AudioType::MusicAudio, &musicAudio},
                                                          {AudioType::PassAudio, &passAudio},
                                                          {AudioType::GoodAudio, &goodAudio},
                                                          {AudioType::MissAudio, &missAudio}};
    // The table holds pointers to the manager's own members, so it owns nothing. It has to be
    // complete before the AddEffect calls below, because AddAudioClip drops a clip whose type has
    // no source yet.
    for (auto [type, source] : sources) {
        source->object = NewObject("AudioSource", item());
        source->channel = Devices::Get<SoundPlayer>().NewChannel();
        source->playOnAwake = false;
        audioSourceComponent.insert(type, source);
    }
    AudioPeer::_audioSource = &musicAudio;
    AddEffect(passAudioClip, AudioType::PassAudio);
    AddEffect(missAudioClip, AudioType::MissAudio);
    AddEffect(goodAudioClip, AudioType::GoodAudio);
}

void MusicManager::OnDestroy()
{
    for (AudioSource* source : std::as_const(audioSourceComponent)) {
        source->channel->Stop();
        if (source->music)
            source->music->Stop();
    }
    if (instance == this)
        instance = nullptr;
    // AudioPeer holds a plain pointer into this object, which would dangle after destruction. Both
    // pointers are cleared only while they still name this manager, so one that woke later keeps
    // its own.
    if (AudioPeer::_audioSource == &musicAudio)
        AudioPeer::_audioSource = nullptr;
}

void MusicManager::AddEffect(const QString& assetKey, AudioType type)
{
    if (assetKey.isEmpty())
        return;
    const QString path = Assets::Instance().Path(AssetKind::File, assetKey);
    if (path.isEmpty())
        Log::Warning(QString("No sound \"%1\"").arg(assetKey));
    else
        AddAudioClip(AudioClip::Effect(assetKey, path), type);
}

MusicManager::AudioSource* MusicManager::SourceWithClip(AudioType type) const
{
    AudioSource* const source = audioSourceComponent.value(type);
    // A type missing from the table yields null from the hash, so one test covers both an unknown
    // type and an empty source.
    return source && source->clip ? source : nullptr;
}

void MusicManager::AddAudioClip(const AudioClip& clip, AudioType type)
{
    AudioSource* const source = audioSourceComponent.value(type);
    if (!source)
        return;
    source->channel->Stop();
    source->clip = clip;
    // Whether music is null decides in Play, Pause, Stop and RePlay which player is used. The
    // assignment also destroys the previous clip's Music object.
    source->music = clip.samples ? Devices::Get<SoundPlayer>().NewMusic(clip.samples) : nullptr;
}

void MusicManager::Play(AudioType type)
{
    AudioSource* const source = SourceWithClip(type);
    if (!source)
        return;
    if (source->music)
        source->music->Play();
    else
        source->channel->Play(source->clip->path, false, 1);
}

void MusicManager::Pause(AudioType type)
{
    AudioSource* const source = SourceWithClip(type);
    if (!source)
        return;
    // An effect is too short to resume: pausing it ends it.
    if (source->music)
        source->music->Pause();
    else
        source->channel->Stop();
}

void MusicManager::Stop(AudioType type)
{
    AudioSource* const source = SourceWithClip(type);
    if (!source)
        return;
    if (source->music)
        source->music->Stop();
    else
        source->channel->Stop();
}

void MusicManager::RePlay(AudioType type)
{
    AudioSource* const source = SourceWithClip(type);
    if (!source)
        return;
    if (source->music) {
        // The stop sends the music back to its start; Play alone would go on from a pause.
        source->music->Stop();
        source->music->Play();
    } else {
        source->channel->Play(source->clip->path, false, 1);
    }
}

float MusicManager::GetMusicTime() const
{
    return musicAudio.music ? musicAudio.music->Position() : 0;
}

void MusicManager::GetMusicTime(float time)
{
    if (musicAudio.music)
        musicAudio.music->Seek(time);
}

float MusicManager::GetMusicTotalLength() const
{
    return musicAudio.clip ? musicAudio.clip->length : 0;
}

bool MusicManager::MusicHasEnded() const
{
    return musicAudio.music && musicAudio.music->HasEnded();
}

bool MusicManager::ErrorMessge(AudioType type) const
{
    // True is the good answer here: the type can be played.
    return SourceWithClip(type) != nullptr;
}

} // namespace WallComing
