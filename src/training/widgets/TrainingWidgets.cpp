/*
 * Feeds the layouts of the training pages with observable values. FitnessVideo polls the video
 * manager in Update for progress, time left and the hiding of its menu, while its pointer methods
 * set m_dragging and currentHideTime, which Update obeys. SwitchScreenSize follows a stored
 * setting, and MatchPoseProgressImage follows the events of a pose matcher.
 */
#include "TrainingWidgets.h"

#include "platform/engine/FrameLoop.h"
#include "platform/framework/SettingComponent.h"
#include "shell/GameEntry.h"
#include "training/video/VideoManager.h"
#include "ui/text/Format.h"

void FitnessVideo::ShowMenu()
{
    currentHideTime = 0;
    setMenuShown(true);
}

void FitnessVideo::HideMenu()
{
    setMenuShown(false);
}

void FitnessVideo::OnProcessValueChange(float value)
{
    if (VideoManager* video = GameEntry::Video.get())
        video->setTime(video->length() * double(value));
}

void FitnessVideo::BeginDrag()
{
    m_dragging = true;
    ShowMenu();
}

void FitnessVideo::EndDrag(float value)
{
    m_dragging = false;
    setProcessValue(std::clamp(value, 0.f, 1.f));
    OnProcessValueChange(processValue());
}

void FitnessVideo::CancelDrag()
{
    // Nothing is sought, so the next Update during playback moves the bar back to the video's
    // time.
    m_dragging = false;
}

void FitnessVideo::OnPointerDown()
{
    // The click that follows is judged by what showed before this press.
    m_shownAtPress = menuShown();
    ShowMenu();
}

void FitnessVideo::OnPointerClick()
{
    if (!m_shownAtPress) {
        currentHideTime = 0;
        ShowMenu();
    } else {
        // Not hidden at once: the next Update that counts goes past hideTime and hides it, so a
        // click while paused leaves the menu up.
        currentHideTime = hideTime;
    }
}

QString FitnessVideo::FormatLeft(double seconds)
{
    return Format::MinutesClock(seconds);
}

void FitnessVideo::Update()
{
    VideoManager* video = GameEntry::Video.get();
    const bool playing = video && video->isPlaying() && video->length() > 0;
    // While paused the bar stays where it was.
    if (playing) {
        // At 50 s of 200 s the bar stands at 0.25, trainProgress reads 25.00% and 150 s are left.
        // During a drag the percentage follows the bar instead of the time.
        const double time = video->time(), length = video->length();
        if (!m_dragging)
            setProcessValue(float(std::clamp(time / length, 0.0, 1.0)));
        setVideoTime(FormatLeft(length - time));
        trainTime = float(time);
        trainProgress = QString::number(double(processValue()) * 100, 'f', 2) + "%";
        // Judged by the clock's text, so the share may still be just below 1; the percentage is
        // then set to full.
        ifFinish = videoTime() == "00:00";
        if (ifFinish)
            trainProgress = "100%";
    }
    // Held by the pointer, the bar stays.
    if (isPlay && playing && !m_dragging) {
        currentHideTime += Time::Delta();
        if (currentHideTime > hideTime)
            HideMenu();
    }
    setStalled(video && video->isBuffering());
}

void SwitchScreenSize::Start()
{
    if (SettingComponent* settings = GameEntry::Setting.get()) {
        connect(settings, &SettingComponent::settingChanged, this, [this](const QString& key) {
            if (key == SettingKey)
                Init();
        });
    }
}

void SwitchScreenSize::Init()
{
    const SettingComponent* settings = GameEntry::Setting.get();
    ChangeSize(settings ? settings->GetBool(SettingKey, true) : true, true);
}

void SwitchScreenSize::ChangeSize(bool isDefaultSize, bool skipTween)
{
    // Set first, so that a layout reacting to the size change already knows whether to animate.
    setAnimated(!skipTween);
    setIsDefaultSize(isDefaultSize);
}

void SwitchScreenSize::OnToggleValueChange(bool value)
{
    if (SettingComponent* settings = GameEntry::Setting.get())
        settings->SetBool(SettingKey, value);
    ChangeSize(value, true);
}

void ToggleSwitchImage::SetToggleImage(bool isOn)
{
    if (std::exchange(m_isOn, isOn) != isOn)
        emit sourceChanged();
}

void MatchPoseProgressImage::Awake()
{
    // The matcher has to be set before Awake; one set later is not listened to.
    if (!_matchPose)
        return;
    connect(_matchPose, &MatchPose::OnMatchProgressEvent, this,
            [this](float seconds, float duration) { setFillAmount(duration > 0 ? seconds / duration : 0); });
    connect(_matchPose, &MatchPose::OnEndMatchEvent, this, [this](bool) { setFillAmount(0); });
}
