#include "SetPlayURL.h"

#include "platform/devices/VideoSurface.h"
#include "platform/engine/Log.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"

void SetPlayURL::Start()
{
    try {
        m_player = Devices::Get<VideoPlayback>().CreatePlayer();
    } catch (const std::exception& error) {
        Log::Warning(QString("No streaming video player: %1").arg(error.what()));
        playState.setText(GameEntry::GetLocalText("This device cannot play videos"));
        play.setInteractable(false);
        return;
    }
    connect(m_player.get(), &VideoPlayer::StateChanged, this, [this] { ShowState(); });
    connect(m_player.get(), &VideoPlayer::Failed, this, [this](const QString& reason) {
        Log::Warning("The typed address cannot be played: " + reason);
        m_failure = reason;
        ShowState();
    });
    if (m_surface)
        m_surface->SetPlayer(m_player.get());
    play.OnClick(this, [this] { Open(); });
    ShowState();
}

void SetPlayURL::OnDestroy()
{
    if (m_surface)
        m_surface->SetPlayer(nullptr);
    m_player.reset();
}

void SetPlayURL::Open()
{
    const QString address = url.text().trimmed();
    m_failure.clear();
    if (address.isEmpty()) {
        playState.setText(GameEntry::GetLocalText("Type the address of a video first"));
        return;
    }
    m_player->Open(address, true);
    ShowState();
}

void SetPlayURL::ShowState()
{
    if (!m_failure.isEmpty()) {
        playState.setText(GameEntry::GetLocalText("The video cannot be played: %1").arg(m_failure));
        return;
    }
    const QString key = !m_player->IsOpen()     ? TEXT_KEY("Type an address and play it")
                      : m_player->IsBuffering() ? TEXT_KEY("Loading the video")
                      : m_player->IsPlaying()   ? TEXT_KEY("Playing")
                                                : TEXT_KEY("Paused");
    playState.setText(GameEntry::GetLocalText(key));
}
