#pragma once

#include "backend/records/CourseRecords.h"
#include "platform/devices/VideoPlayer.h"
#include "platform/engine/Event.h"
#include "platform/framework/Framework.h"

class DropdownState;

/// Handlers of one event of the player.
using VideoEvent = Event<>;

/// The scene's one course video player: every page plays through it, and the last to open an address owns the
/// picture.
class VideoManager : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ResolutionSetting = "DefaultVideoResolution";
    static inline const QStringList UrlList{"4K", "1080p", "720p", "480p"};
    /// From the first first frame of any video in this run.
    static inline bool isStartPlay = false;

    explicit VideoManager(QObject* parent = nullptr);
    ~VideoManager() override;

    void PlayVideo();
    void PlayVideo(const QString& url, bool autoPlay);
    /// Takes effect once the video no longer waits for the network.
    void PauseVideo();
    void PauseVideoX() { PauseVideo(); }
    void Stop();
    /// Plays every video from the start again at its end, rather than finishing, until it is turned off.
    void SetLoop(bool loop);
    bool IsLoop() const { return m_loop; }

    double time() const;
    void setTime(double seconds);
    double length() const;
    /// The address that plays, empty when none does.
    QString url() const;
    bool isPlaying() const;
    bool isBuffering() const;
    QImage GetVideoTexture() const;
    VideoPlayer* GetMediaPlayer() const { return _mediaPlayer.get(); }
    std::pair<double, double> GetTimelineRange() const;

    /// Opens the same video in another resolution at the same place, playing on if it was playing.
    void SwitchVideoResolution(const QString& url);

    static QString GetVideoURL(const VideoUrls& urls, const QString& resolution);
    static QString GetExistsVideoResolution(const VideoUrls& urls, QString resolution);
    static QString GetDefaultVideoResolution();
    static void SetDefaultVideoResolution(const QString& resolution);
    static void SetVideoDropdownUI(DropdownState& dropdown, const VideoUrls& urls);
    /// Selects the resolution to use without counting as the user's choice; empty when there is none.
    static QString SwitchDropdown(DropdownState& dropdown, const VideoUrls& urls, const QString& resolution);

    VideoEvent OnPlayEvent;
    VideoEvent OnPauseEvent;
    VideoEvent OnPlayCompleteEvent;
    VideoEvent OnFirstFrameReady;

private:
    Routine WaitingPause();
    void OnFailed();

    std::unique_ptr<VideoPlayer> _mediaPlayer;
    QString m_url;
    RoutineHandle m_pausing;
    bool m_loop = false;
};
