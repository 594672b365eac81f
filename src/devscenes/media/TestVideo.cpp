#include "TestVideo.h"

#include "platform/devices/VideoSurface.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"
#include "ui/text/Format.h"

void TestVideo::Start()
{
    try {
        m_player = Devices::Get<VideoPlayback>().CreatePlayer();
    } catch (const std::exception& error) {
        Log::Warning(QString("No video player for the test clips: %1").arg(error.what()));
        failure.setText(GameEntry::GetLocalText("This device cannot play videos"));
        return;
    }
    connect(m_player.get(), &VideoPlayer::Started, this, [this] {
        setPlaying(true);
        OnPlay.Raise();
    });
    connect(m_player.get(), &VideoPlayer::Paused, this, [this] { setPlaying(false); });
    connect(m_player.get(), &VideoPlayer::Finished, this, [this] {
        setPlaying(false);
        OnPause.Raise();
    });
    connect(m_player.get(), &VideoPlayer::Failed, this, [this](const QString& reason) {
        setPlaying(false);
        Log::Warning("The test clip cannot be played: " + reason);
        failure.setText(GameEntry::GetLocalText("The video cannot be played: %1").arg(reason));
    });
    if (m_surface)
        m_surface->SetPlayer(m_player.get());
    Open(1, false, 0);
}

void TestVideo::OnDestroy()
{
    if (m_surface)
        m_surface->SetPlayer(nullptr);
    m_player.reset();
}

QString TestVideo::Address(int number) const
{
    const QString setting = std::array{video1, video2, video3, video4}.at(size_t(number - 1));
    // A clip of the app's content is named by its key; anything else is an address or a path.
    const QString path = Assets::Instance().Path(AssetKind::File, setting);
    return path.isEmpty() ? setting : path;
}

void TestVideo::Open(int number, bool play, double at)
{
    const QString address = Address(number);
    setClip(number);
    if (address.isEmpty()) {
        failure.setText(GameEntry::GetLocalText("No address is set for video %1").arg(number));
        m_player->Stop();
        setPlaying(false);
        return;
    }
    failure.setText({});
    m_player->Open(address, play);
    // Asked for at once, the seek is where the new clip starts.
    if (at > 0)
        m_player->Seek(at);
}

void TestVideo::PlayOrPause()
{
    if (!m_player || !m_player->IsOpen())
        return;
    if (!m_player->IsPaused()) {
        m_player->Pause();
        setPlaying(false);
        OnPause.Raise();
    } else {
        m_player->Play();
    }
}

void TestVideo::SwitchTo(int number)
{
    if (!m_player || number == clip())
        return;
    // Playing, or about to: a clip that is still loading plays on too.
    const bool wasPlaying = m_player->IsOpen() && !m_player->IsPaused();
    Open(number, wasPlaying, m_player->Time());
}

void TestVideo::SeekTo(double seconds)
{
    if (m_player && m_player->IsOpen())
        m_player->Seek(seconds);
}

void TestVideo::Update()
{
    if (Input::GetKeyDown(Qt::Key_Return))
        PlayOrPause();
    if (Input::GetKeyDown(Qt::Key_A))
        SwitchTo(2);
    if (Input::GetKeyDown(Qt::Key_S))
        SwitchTo(3);
    if (Input::GetKeyDown(Qt::Key_D))
        SwitchTo(4);
    if (Input::GetKeyDown(Qt::Key_F))
        SeekTo(SeekSeconds);
    if (m_player)
        position.setText(Format::Decimal(m_player->Time(), 1));
}
