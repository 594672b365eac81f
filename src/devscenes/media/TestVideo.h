#pragma once

#include "platform/devices/VideoPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

#include "platform/devices/VideoSurface.h"

/// The engine's video player on test clips: Return plays or pauses, A, S and D switch to the second, third and
/// fourth clip at the current position (playing on when it played), F seeks to 5 s. The clips are one video in four
/// resolutions, named by asset key or address.
class TestVideo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString video1 MEMBER video1)
    Q_PROPERTY(QString video2 MEMBER video2)
    Q_PROPERTY(QString video3 MEMBER video3)
    Q_PROPERTY(QString video4 MEMBER video4)
    Q_PROPERTY(VideoSurface* surface MEMBER m_surface)
    /// Which of the four clips is open, from 1; and whether it plays.
    OBSERVABLE(int, clip, setClip)
    OBSERVABLE(bool, playing, setPlaying)
    /// The position, in whole tenths of a second.
    UI_FIELD(TextState, position)
    /// Why the clip cannot be played; empty while it can.
    UI_FIELD(TextState, failure)

public:
    static constexpr double SeekSeconds = 5;

    QString video1, video2, video3, video4;

    /// The player started playing, and it paused or reached the end.
    Event<> OnPlay;
    Event<> OnPause;

    VideoPlayer* videoPlayer() const { return m_player.get(); }

    /// What the keys do.
    void PlayOrPause();
    void SwitchTo(int clip);
    void SeekTo(double seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    QString Address(int clip) const;
    void Open(int clip, bool play, double at);

    std::unique_ptr<VideoPlayer> m_player;
    QPointer<VideoSurface> m_surface;
};
