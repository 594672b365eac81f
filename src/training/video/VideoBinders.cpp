#include "VideoBinders.h"

#include "shell/GameEntry.h"

namespace {

VideoSurface* SurfaceOf(const Behaviour& behaviour)
{
    return qobject_cast<VideoSurface*>(behaviour.item());
}

} // namespace

void ShowDisaplayUI::Awake()
{
    if (!displayUI)
        displayUI = SurfaceOf(*this);
}

void ShowDisaplayUI::Start()
{
    if (displayUI)
        displayUI->SetPlayer(GameEntry::Video->GetMediaPlayer());
}

void AutoAddMediaPlayerToUI::Awake()
{
    if (!displayUI)
        displayUI = SurfaceOf(*this);
}

void AutoAddMediaPlayerToUI::OnEnable()
{
    if (displayUI)
        displayUI->SetShown(false);
}

void AutoAddMediaPlayerToUI::Start()
{
    m_video = GameEntry::Video.get();
    if (!displayUI || !m_video)
        return;
    displayUI->SetPlayer(m_video->GetMediaPlayer());
    m_subscription = m_video->OnFirstFrameReady.Add([surface = displayUI] {
        if (surface)
            surface->SetShown(true);
    });
}

void AutoAddMediaPlayerToUI::OnDestroy()
{
    if (m_video)
        m_video->OnFirstFrameReady.Remove(m_subscription);
}

void MediaPlayerToUI::Awake()
{
    if (!displayUI)
        displayUI = item();
    m_video = GameEntry::Video.get();
    if (m_video) {
        m_subscription = m_video->OnFirstFrameReady.Add([picture = displayUI] {
            // By its opacity: hiding the item would also stop what it carries.
            if (picture)
                picture->setOpacity(1);
        });
    }
}

void MediaPlayerToUI::OnEnable()
{
    if (displayUI)
        displayUI->setOpacity(0);
}

void MediaPlayerToUI::OnDestroy()
{
    if (m_video)
        m_video->OnFirstFrameReady.Remove(m_subscription);
}

void VideoTimeSlider::Update()
{
    const VideoManager* video = GameEntry::Video.get();
    const double length = video ? video->length() : 0;
    setValue(length > 0 ? video->time() / length : 0);
}

void VideoControlButton::Start()
{
    // The item's own click, when it has one; layouts may also call click().
    if (QQuickItem* button = item(); button && button->metaObject()->indexOfSignal("clicked()") >= 0)
        connect(button, SIGNAL(clicked()), this, SLOT(click()));
}

void VideoControlButton::click()
{
    PlayButton ? GameEntry::Video->PlayVideo() : GameEntry::Video->PauseVideo();
}

void VideoControlButton::Update()
{
    const VideoManager* video = GameEntry::Video.get();
    setShowing(video && video->isPlaying() != PlayButton);
}

void ProgressBar::setValue(double value)
{
    if (!m_isDrop)
        setSliderValue(value);
}

void ProgressBar::setSliderValue(double value)
{
    if (std::exchange(m_sliderValue, value) != value)
        emit sliderValueChanged();
}

void ProgressBar::pointerDown()
{
    m_isDrop = true;
    emit isDropChanged();
}

void ProgressBar::pointerUp()
{
    const auto handlers = OnValueChange;
    for (const auto& handler : handlers)
        Guard([&] { handler(float(m_sliderValue)); });
    m_isDrop = false;
    emit isDropChanged();
}
