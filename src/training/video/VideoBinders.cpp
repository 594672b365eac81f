/*
 * Ties items of a layout to the one shared video player: some put its picture on a surface or
 * reveal it at the first frame, others turn playback time into a slider value or a click into play
 * and pause. The items to show on are settled in Awake, and the slider and the buttons poll the
 * player in Update. ProgressBar does not touch the player; it holds a value and raises
 * OnValueChange when the pointer lets go.
 */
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
    VideoManager* const video = GameEntry::Video.get();
    if (!displayUI || !video)
        return;
    displayUI->SetPlayer(video->GetMediaPlayer());
    // The captured QPointer turns null when the surface is destroyed, so a first frame that comes
    // later does nothing.
    video->OnFirstFrameReady.Add(this, [surface = displayUI] {
        if (surface)
            surface->SetShown(true);
    });
}

void MediaPlayerToUI::Awake()
{
    if (!displayUI)
        displayUI = item();
    if (VideoManager* const video = GameEntry::Video.get()) {
        video->OnFirstFrameReady.Add(this, [picture = displayUI] {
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
    // A play button shows while nothing plays (false != true), a pause button while something does
    // (true != false).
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
    // Raised while m_isDrop still holds, so a setValue made from a handler cannot move the bar off
    // the chosen value.
    OnValueChange.Raise(float(m_sliderValue));
    m_isDrop = false;
    emit isDropChanged();
}
