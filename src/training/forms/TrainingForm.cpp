/*
 * Runs the playback, pause, calories, analytics and page changes that the training pages have in
 * common. OnOpen registers the player's events and resets the run's flags, LoadVideo fetches the
 * addresses and starts the player, and OnUpdate then accounts each visible frame until OnClose
 * unregisters and reports the end. _courseState steers all of it: a late address reply plays only
 * in the Play state, and calories grow only then. Derived pages supply the moves to other videos
 * and the handling of a finished video.
 */
#include "TrainingForm.h"

#include "account/membership/CourseRightsPops.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/modes/JumpCourseUtility.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

#include <cmath>

using namespace UIFormAssetNames;

// Folds the parts from the left, multiplying by 60 at each step: "1:02:03" goes 1, then 62, then
// 3723. The split must give exactly three parts, so "02:03" yields 0.
int TrainingForm::DurationSeconds(const QString& duration)
{
    const QStringList parts = duration.split(':');
    if (parts.size() != 3)
        return 0;
    double seconds = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return 0;
        seconds = seconds * 60 + value;
    }
    // The cast drops a fraction of a second: "0:01:30.9" gives 90.
    return int(seconds);
}

void TrainingForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    PauseButton.OnClick(this, [this] { PauseCourse(); });
    // One listener for the form's life: every opening fills the choice anew.
    ResolutionDropDown.OnValueChanged(this, [this](int index) { OnResolutionChosen(index); });
}

void TrainingForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    Screen::Instance().setNeverSleep(true);
    VideoManager& video = *GameEntry::Video.get();
    // The form itself is the key of both handlers, and OnClose removes them by the same key.
    // Without that removal a recycled form would add another pair at the next opening.
    video.OnPlayEvent.Add(this, WhileOpen([this] { OnPlayStarted(); }));
    // An end that arrives while the page is hidden is ignored. The settings close before the
    // page's own handling, which may replace the page beneath them.
    const auto completed = [this] {
        if (!Visible())
            return;
        CloseSettings();
        OnPlayCompleted();
    };
    video.OnPlayCompleteEvent.Add(this, WhileOpen(completed));
    _courseState = ED03State::Play;
    // 0 means that the length is still unknown; OnUpdate asks the player again until it gets
    // another value.
    _videoDuration = 0;
    m_analyticsStarted = false;
    m_urlsReady = false;
    m_noVideo = false;
    // The last run's resolutions are no choice for this one.
    ResolutionDropDown.setOptions({});
}

void TrainingForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    // The form is recycled rather than destroyed: its handlers go with this opening.
    if (VideoManager* video = GameEntry::Video.get()) {
        video->OnPlayEvent.Remove(this);
        video->OnPlayCompleteEvent.Remove(this);
    }
    EndAnalytics();
    if (GameEntry::UIStack.get())
        GameEntry::UIStack->HideLoadingPop();
    UIViewForm::OnClose(isShutdown, request);
}

void TrainingForm::OnReveal()
{
    UIViewForm::OnReveal();
    Details.setActive(!GameEntry::UserData->IsConciseMode());
}

// The old visibility is read before the base call, which may change it. OnShownOrHidden therefore
// runs on real changes, and a repeated call with the same value does not clear the heart data in
// the middle of a run.
void TrainingForm::InternalSetVisible(bool visible)
{
    const bool changed = visible != item()->isVisible();
    UIViewForm::InternalSetVisible(visible);
    if (changed)
        OnShownOrHidden(visible);
}

// The heart data is cleared both on showing and on hiding, so figures do not carry over a hidden
// spell. The video stops on hiding alone; showing the page does not start it again here.
void TrainingForm::OnShownOrHidden(bool visible)
{
    if (m_hearCalculation)
        m_hearCalculation->ClearData();
    if (!visible && GameEntry::Video.get())
        GameEntry::Video->Stop();
}

// Both replies are wrapped in WhileOpen because they touch the form's fields. The address node,
// the flag and the dropdown are filled in that order, and then the chosen resolution picks the
// address to play.
void TrainingForm::LoadVideo(const QString& videoUuid, KorvatoWebAPI::VideoURLsType type)
{
    KorvatoWebAPI::GetVideUrls(videoUuid, type, WhileOpen([this](const CourseVideoUrls& reply) {
                                   VarVideoUrls::Set(reply.data);
                                   // OnResolutionChosen does nothing while this flag is down, so
                                   // it goes up before the dropdown is filled.
                                   m_urlsReady = true;
                                   VideoManager::SetVideoDropdownUI(ResolutionDropDown, reply.data);
                                   const QString resolution =
                                       VideoManager::SwitchDropdown(ResolutionDropDown, reply.data, {});
                                   // A page paused while it waited stays paused.
                                   GameEntry::Video->PlayVideo(VideoManager::GetVideoURL(reply.data, resolution),
                                                               _courseState == ED03State::Play);
                               }),
                               WhileOpen([this](const ResponseData&) {
                                   // Kept for the derived pages, which can tell a failed request
                                   // from one still waiting; m_urlsReady stays false, so the
                                   // dropdown remains without effect.
                                   m_noVideo = true;
                                   GameEntry::UIStack->HideLoadingPop();
                                   GameEntry::UIStack->ShowToastPopWidthLocalText("Get URL Error!");
                               }));
}

void TrainingForm::OnResolutionChosen(int index)
{
    const VideoUrls* urls = VarVideoUrls::Get();
    // value() returns an empty string for an index outside the list, such as -1 on an emptied
    // dropdown, and the check below then ends the call.
    const QString resolution = ResolutionDropDown.options().value(index);
    // The node can still hold the addresses of an earlier opening, so a non-null pointer alone is
    // not enough; the flag tells that this opening's reply has come.
    if (!m_urlsReady || !urls || resolution.isEmpty())
        return;
    GameEntry::Video->SwitchVideoResolution(VideoManager::GetVideoURL(*urls, resolution));
    VideoManager::SetDefaultVideoResolution(resolution);
}

// Tolerates a missing course or video: the texts become empty and the teaching button is hidden.
void TrainingForm::ShowCourseTexts()
{
    PauseUI.setActive(false);
    const std::optional<CourseDetailsInfo> course = TrainedCourse();
    const std::optional<TKorvatoVideo> video = TrainedVideo();
    CourseNameText.setText(video ? video->videoName : QString());
    // TrainedIndex counts from 0 and the text from 1: index 2 in a course of ten videos shows
    // "3/10".
    CurrentCourseVideoText.setText(course ? QString("%1/%2").arg(TrainedIndex() + 1).arg(course->videoList.size())
                                          : QString());
    ResolveButton.setActive(video && !video->videoResolveTeachingList.isEmpty());
    LastVideoAvailable.setActive(JumpCourseUtility::CanGotoLastCourse().first);
    NextVideoAvailable.setActive(JumpCourseUtility::CanGotoNextCourse().first);
    DataCal.setText("0");
    DataHeartRate.setText("0");
    DataExerciseIntensity.setValue(NeedleRest);
}

// This and the next two are the defaults of virtual hooks. A page that trains from another source
// has to override them together, since the index is shown against the size of this course's video
// list.
std::optional<CourseDetailsInfo> TrainingForm::TrainedCourse() const
{
    return CourseVideoUtils::GetCurrentCourseInfo();
}

std::optional<TKorvatoVideo> TrainingForm::TrainedVideo() const
{
    return CourseVideoUtils::GetCurrentVideoInfo();
}

int TrainingForm::TrainedIndex() const
{
    return CourseVideoUtils::GetCurrentVideoIndex();
}

// Spreads the playing state to the calorie calculation and the progress bar in every visible
// frame, so PlayCourse and PauseCourse need only change _courseState. The heart rate is refreshed
// during a pause too.
void TrainingForm::AccountFrame(float elapsed)
{
    const std::optional<TKorvatoVideo> video = TrainedVideo();
    bool ok = false;
    // The calorie rate is stored as text. Without a video ok stays false, so a missing, unreadable
    // or infinite rate ends up as 0 and cannot spoil the running sum.
    float rate = video ? video->calorie.toFloat(&ok) : 0;
    if (!ok || !std::isfinite(rate))
        rate = 0;
    const bool playing = _courseState == ED03State::Play;
    if (m_hearCalculation) {
        if (playing)
            m_hearCalculation->Calculation(elapsed, rate, float(GameEntry::Video->length()));
        m_hearCalculation->IsStarted = playing;
    }
    if (FitnessVideo)
        FitnessVideo->isPlay = playing;
    const BluetoothComponent* belt = GameEntry::BlueTooth.get();
    // Without the Bluetooth component the page shows 0.
    DataHeartRate.setText(QString::number(belt ? belt->GetHeartRate() : 0));
}

void TrainingForm::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    // A hidden page neither adds calories nor asks for the video's length.
    if (!Visible())
        return;
    // The player may learn the length only after it has started.
    if (_videoDuration == 0)
        _videoDuration = int(GameEntry::Video->length());
    AccountFrame(elapsed);
}

// Also matters before the addresses have arrived: the state set here is what LoadVideo's reply
// reads to decide whether to start playing.
void TrainingForm::PlayCourse()
{
    _courseState = ED03State::Play;
    PauseUI.setActive(false);
    GameEntry::Video->PlayVideo();
}

// Takes the loading pop-up away as well, so that it does not cover the pause panel when the user
// pauses during loading.
void TrainingForm::PauseCourse()
{
    _courseState = ED03State::Pause;
    PauseUI.setActive(true);
    GameEntry::Video->PauseVideo();
    if (FitnessVideo)
        FitnessVideo->ShowMenu();
    GameEntry::UIStack->HideLoadingPop();
}

void TrainingForm::OnPlayStarted()
{
    // Read at each start, so the length follows the player even when OnUpdate has already stored
    // one.
    _videoDuration = int(GameEntry::Video->length());
    // The player starts again at every resume and change of resolution; the run started once.
    if (!m_analyticsStarted && SendsAnalytics())
        StartAnalytics();
    m_analyticsStarted = true;
}

TKorvatoUserVideoPlayLog TrainingForm::PlayLog(const QString& playStyle) const
{
    const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    TKorvatoUserVideoPlayLog log;
    log.courseUuid = course ? course->courseInfo.uuid : QString();
    log.videoUuid = video ? video->uuid : QString();
    log.playStyle = playStyle;
    // The length of the whole video, not the time measured while playing.
    log.playTime = _videoDuration;
    log.deviceCode = "deviceCode";
    // One figure serves all three calorie fields, with the fraction cut off: 87.9 is logged as 87.
    // Without a calculation it is 0.
    const int calories = m_hearCalculation ? int(m_hearCalculation->GetCal()) : 0;
    log.calorieScore = log.calorieVideo = log.calorieDevice = calories;
    log.isComplete = "1";
    log.amountExercise = "0";
    log.accuracyMap = "{}";
    return log;
}

void TrainingForm::StoreHeartSummary() const
{
    // Without a calculation an empty summary is stored, which replaces what an earlier run left in
    // the node.
    VarD06_HeartData::Set(m_hearCalculation ? m_hearCalculation->Summary() : D06_HeartData());
}

// The name and length are static fields of CourseBPM and are set before either call.
// TimesBeforeStarting only moves SetStartTimeEvent to one side of the start report; it runs once
// in both cases.
void TrainingForm::StartAnalytics()
{
    const std::optional<TKorvatoVideo> video = TrainedVideo();
    CourseBPM::courseBarName = video ? video->videoName : QString();
    CourseBPM::courseBarTime = float(DurationSeconds(video ? video->duration : QString()));
    if (TimesBeforeStarting())
        CourseBPM::SetStartTimeEvent();
    CourseBPM::CourseSarttraining();
    if (!TimesBeforeStarting())
        CourseBPM::SetStartTimeEvent();
}

// The figures come from the progress bar, so a page without one reports no end. Time is cut to
// whole seconds, 61.8 to 61. OnClose calls this before the base class closes the form.
void TrainingForm::EndAnalytics()
{
    if (!SendsAnalytics() || !FitnessVideo)
        return;
    CourseBPM::trainTime = std::trunc(FitnessVideo->trainTime);
    CourseBPM::trainProgress = FitnessVideo->trainProgress;
    CourseBPM::ifFinish = FitnessVideo->ifFinish;
    CourseBPM::CourseEndtraining();
}

// Names are matched exactly, and a name not listed here gets only the base class's handling. The
// moves and PlayCourse are virtual, so a derived page's versions run.
void TrainingForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    const QString& name = message.ButtonName;
    if (name == "LastVideo") {
        GotoLast();
        return;
    }
    if (name == "NextVideo") {
        GotoNext();
        return;
    }
    if (name == "QuitCourse") {
        GameEntry::UIStack->Pop(this);
        return;
    }
    if (name == "ContinueCourse") {
        PlayCourse();
        return;
    }
    if (name == "ResolveButton")
        OpenResolve();
    if (name == "ScreencastHelp") {
        if (ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance())
            sdk->OpenCastPage();
    }
    if (name == "Feedback")
        Replace(UIView_E04_1_1_Feedback, {});
}

void TrainingForm::OpenResolve()
{
    const std::optional<TKorvatoVideo> video = TrainedVideo();
    if (!video)
        return;
    // The same check as the clips of the course's details: they are for members, and others are offered the
    // membership.
    if (GameEntry::UserData->GetUserInfo().userMemberRelation.IsMember()) {
        Replace(GetAssetBundleName(View_CourseResolve), *video);
        return;
    }
    // Pausing first keeps the video from running behind the pop-up. It also means that a user who
    // dismisses the offer finds the pause panel and has to continue by hand.
    PauseCourse();
    UIPopup* const popup = UIPopup::GetPopup(BuyMemberPop::PopupName);
    if (!popup)
        return;
    if (BuyMemberPop* const pop = GetComponent<BuyMemberPop>(popup))
        pop->SetMessageKey("Teaching clips are for members.");
    // Only the second of the two callbacks acts. It holds the form through a QPointer because the
    // pop-up is a separate object and may still be there when the form is gone.
    popup->SetButtonsCallbacks({{}, [self = QPointer(this)] {
                                    if (self)
                                        self->Replace(UIView_E01_Member, {});
                                }});
    popup->Show();
}

void TrainingForm::CloseSettings()
{
    if (UIFormLogic* settings = GameEntry::UI->GetUIForm(View_D02_2))
        GameEntry::UI->CloseUIForm(settings);
}

void TrainingForm::Replace(const QString& asset, const OpenRequest& request)
{
    // A page that cannot open leaves the training as it is.
    if (!GameEntry::UI->CanOpenUIForm(asset)) {
        Log::Warning("Cannot open " + asset);
        return;
    }
    GameEntry::UIStack->CloseAndOpen(this, asset, request);
}
