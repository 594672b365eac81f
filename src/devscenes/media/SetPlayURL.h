#pragma once

#include "platform/devices/VideoPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

#include "platform/devices/VideoSurface.h"

/// Its button opens the address typed into its field in the streaming video player.
class SetPlayURL : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, url)
    UI_FIELD(ButtonState, play)
    /// What the player is doing with the address, or why it cannot play it.
    UI_FIELD(TextState, playState)
    Q_PROPERTY(VideoSurface* surface MEMBER m_surface)

public:
    VideoPlayer* videoPlayer() const { return m_player.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
    void ShowState();

    std::unique_ptr<VideoPlayer> m_player;
    QPointer<VideoSurface> m_surface;
    QString m_failure;
};
