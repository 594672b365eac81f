/*
 * Drives the scene's single player and passes its signals on as events that pages can listen to.
 * Playing and stopping go straight to the player, but a pause runs as a routine that may wait for
 * buffering; m_pausing holds it, and the methods that play, pause or stop cancel one still
 * waiting. The static functions work on a video's set of addresses and choose which resolution to
 * offer or play.
 */
#include "VideoManager.h"

#include "platform/devices/SystemServices.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/PageState.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

VideoManager::VideoManager(QObject* parent)
    : FrameworkComponent(parent)
    , _mediaPlayer(Devices::Get<VideoPlayback>().CreatePlayer())
{
    VideoPlayer* const player = _mediaPlayer.get();
    connect(player, &VideoPlayer::Started, this, [this] { OnPlayEvent.Raise(); });
    connect(player, &VideoPlayer::FirstFrameReady, this, [this] {
        if (GameEntry::UIStack.get())
            GameEntry::UIStack->HideLoadingPop();
        OnFirstFrameReady.Raise();
        isStartPlay = true;
    });
    connect(player, &VideoPlayer::Finished, this, [this] {
        OnPauseEvent.Raise();
        OnPlayCompleteEvent.Raise();
    });
    connect(player, &VideoPlayer::Failed, this, [this] { Guard([this] { OnFailed(); }); });
}

VideoManager::~VideoManager() = default;

void VideoManager::OnFailed()
{
    // A page that showed the loading pop-up for this video would otherwise wait for a first frame that never comes.
    if (GameEntry::UIStack.get()) {
        GameEntry::UIStack->HideLoadingPop();
        GameEntry::UIStack->ShowToastPopWidthLocalText("The video cannot be played.");
    }
}

void VideoManager::PlayVideo()
{
    // A pause still waiting for the buffer would otherwise stop the playback that starts here.
    m_pausing.Stop();
    Devices::Get<SystemServices>().InhibitSleep(true);
    _mediaPlayer->Play();
}

void VideoManager::PlayVideo(const QString& url, bool autoPlay)
{
    m_pausing.Stop();
    m_url = url;
    _mediaPlayer->Open(url, autoPlay);
}

void VideoManager::PauseVideo()
{
    Devices::Get<SystemServices>().InhibitSleep(true);
    // Two waiting routines would each pause the player and raise OnPauseEvent.
    m_pausing.Stop();
    m_pausing = StartCoroutine(WaitingPause());
}

Routine VideoManager::WaitingPause()
{
    // Looked at again each frame: once the player plays or no longer buffers, the pause goes
    // through.
    while (_mediaPlayer->IsBuffering() && !_mediaPlayer->IsPlaying())
        co_await NextFrame();
    _mediaPlayer->Pause();
    OnPauseEvent.Raise();
}

void VideoManager::Stop()
{
    m_pausing.Stop();
    _mediaPlayer->Stop();
    m_url.clear();
    OnPauseEvent.Raise();
}

void VideoManager::SetLoop(bool loop)
{
    m_loop = loop;
    _mediaPlayer->SetLoop(loop);
}

double VideoManager::time() const
{
    return _mediaPlayer->Time();
}

void VideoManager::setTime(double seconds)
{
    _mediaPlayer->Seek(seconds);
}

double VideoManager::length() const
{
    return _mediaPlayer->Length();
}

QString VideoManager::url() const
{
    // m_url can outlast the video it names, so the player decides whether one is open.
    return _mediaPlayer->IsOpen() ? m_url : QString();
}

bool VideoManager::isPlaying() const
{
    return _mediaPlayer->IsPlaying();
}

bool VideoManager::isBuffering() const
{
    return _mediaPlayer->IsBuffering();
}

QImage VideoManager::GetVideoTexture() const
{
    return _mediaPlayer->Frame();
}

std::pair<double, double> VideoManager::GetTimelineRange() const
{
    return _mediaPlayer->SeekableRange();
}

void VideoManager::SwitchVideoResolution(const QString& url)
{
    // Place and state are read first, because PlayVideo replaces the video and cancels a waiting
    // pause. Buffering counts as playing unless a pause was made or is still waiting.
    const double at = time();
    // A video that was playing plays on in the new resolution; one that stood still stays standing.
    const bool wasPlaying = isPlaying() || (isBuffering() && !_mediaPlayer->IsPaused() && !m_pausing.IsRunning());
    PlayVideo(url, wasPlaying);
    setTime(at);
}

// A name outside the four gives the same empty text as a resolution the video lacks, so callers
// need only one check.
QString VideoManager::GetVideoURL(const VideoUrls& urls, const QString& resolution)
{
    if (resolution == "4K")
        return urls.url3840;
    if (resolution == "1080p")
        return urls.url1920;
    if (resolution == "720p")
        return urls.url1280;
    if (resolution == "480p")
        return urls.url854;
    return {};
}

QString VideoManager::GetExistsVideoResolution(const VideoUrls& urls, QString resolution)
{
    if (resolution.isEmpty())
        resolution = GetDefaultVideoResolution();
    if (!GetVideoURL(urls, resolution).isEmpty())
        return resolution;
    // UrlList runs from highest to lowest: with 4K asked for and only 720p and 480p there, 720p is
    // taken; with 480p asked for and only 1080p there, 1080p is.
    for (const QString& name : UrlList) {
        if (!GetVideoURL(urls, name).isEmpty())
            return name;
    }
    return {};
}

QString VideoManager::GetDefaultVideoResolution()
{
    return GameEntry::Setting->GetString(ResolutionSetting, "720p");
}

void VideoManager::SetDefaultVideoResolution(const QString& resolution)
{
    GameEntry::Setting->SetString(ResolutionSetting, resolution);
}

void VideoManager::SetVideoDropdownUI(DropdownState& dropdown, const VideoUrls& urls)
{
    QStringList options;
    for (const QString& name : UrlList) {
        if (!GetVideoURL(urls, name).isEmpty())
            options << name;
    }
    dropdown.setOptions(options);
}

QString VideoManager::SwitchDropdown(DropdownState& dropdown, const VideoUrls& urls, const QString& resolution)
{
    const QString chosen = GetExistsVideoResolution(urls, resolution);
    if (chosen.isEmpty())
        return {};
    // Relies on the options that SetVideoDropdownUI filled in: with 1080p, 720p and 480p, choosing
    // 720p selects index 1. A name not among them leaves the selection alone but is still
    // returned.
    if (const qsizetype index = dropdown.options().indexOf(chosen); index >= 0)
        dropdown.SetValueWithoutNotify(int(index));
    return chosen;
}
