/*
 * Carries a results form from opening to close. BeginPages empties the page lists and adds the
 * overview and heart pages, AddPage can append more, and ShowFirstPage then connects the toggles.
 * After that, page turns meet in ShowView, whether a toggle or a next or previous call asked for
 * them; Titles and Views share one index. Upload runs beside this and fills the overview when the
 * server answers.
 */
#include "ResultsForm.h"

#include "PlayReplayHeart.h"
#include "PlayReplayOver.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/ResultRecords.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIStack.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "training/heart/D06_HeartData.h"
#include "training/results/D06_OpenData.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"
#include "ui/text/Format.h"

#include <QDateTime>

namespace {

/// A number in its shortest form, as the backend reads it.
QString Number(float value)
{
    return QString::fromLatin1(Json::ToText(value));
}

/// The rates of the curve by their time since the start, one every 10 s.
QMap<QString, QString> HeartPoints(const D06_HeartData& heart)
{
    QMap<QString, QString> points;
    for (std::size_t i = 0; i < heart.ExerciseHeartRateCurve.size(); ++i) {
        // The key is the point's offset: index 7 is 70 s, so "00:01:10".
        points.insert(Format::HoursClock(double(i) * 10), Number(heart.ExerciseHeartRateCurve[i]));
    }
    return points;
}

void UploadHeart(const QString& videoPlayUuid, const TKorvatoUserVideoPlayLog& log, const D06_HeartData& heart)
{
    // Neither waits for the other, and their failures change nothing.
    KorvatoWebAPI::InsertHeartPoint(videoPlayUuid, HeartPoints(heart));
    // The end is taken as the moment of this call and the start is counted back from it: 600 s of
    // play ending at 10:20:00 start at 10:10:00.
    const QDateTime stop = QDateTime::currentDateTime();
    KorvatoWebAPI::InsertHeartDevice(videoPlayUuid, int(heart.AvgHeartRate), int(heart.MaxHeartRate), log.calorieVideo,
                                     Number(heart.ExerciseIntensityInterval1), Number(heart.ExerciseIntensityInterval2),
                                     Number(heart.ExerciseIntensityInterval3), Number(heart.ExerciseIntensityInterval4),
                                     Number(heart.ExerciseIntensityInterval5), stop.addSecs(-log.playTime), stop);
}

} // namespace

PlayReplayOver* ResultsForm::Overview() const
{
    // Null when there is no overview item or its behaviour is of another type, so callers check
    // before use.
    return dynamic_cast<PlayReplayOver*>(ReplayViewOf(OverView));
}

PlayReplayHeart* ResultsForm::Heart() const
{
    return dynamic_cast<PlayReplayHeart*>(ReplayViewOf(HeartView));
}

ReplayView* ResultsForm::Page(int index) const
{
    // An index out of range and a view that is gone both give null.
    return index >= 0 && index < std::ssize(Views) ? ReplayViewOf(Views[std::size_t(index)]) : nullptr;
}

void ResultsForm::Upload()
{
    const TKorvatoUserVideoPlayLog* const stored = VarTKorvatoUserVideoPlayLog::Get();
    if (!stored) {
        Log::Warning("Results: no play log to upload");
        GameEntry::UIStack->ShowToastPopWidthLocalText("Save score error!");
        return;
    }
    // Copied, since the answer comes later and the stored log may have changed by then.
    const TKorvatoUserVideoPlayLog log = *stored;
    const D06_HeartData* const summary = VarD06_HeartData::Get();
    // Without a heart summary, default values go up in its place.
    const D06_HeartData heart = summary ? *summary : D06_HeartData{};
    const auto fill = WhileOpen([this](const PlayReplayOverData& over) {
        if (PlayReplayOver* const page = Overview())
            page->SetData(this, over);
    });
    // The heart data goes up even when the user has left the page by the time the answer comes.
    KorvatoWebAPI::SaveLog(
        log,
        [log, heart, fill](const SaveLogData& reply) {
            // The heart calls need the play's id from this reply, so they cannot start earlier.
            // Only the fill is tied to the open form.
            UploadHeart(reply.data.videoPlayUuid, log, heart);
            fill(PlayReplayOverData{float(log.playTime), float(log.totalScore), float(log.calorieScore), reply.data});
        },
        WhileOpen([](const ResponseData&) { GameEntry::UIStack->ShowToastPopWidthLocalText("Save score error!"); }));
}

void ResultsForm::BeginPages()
{
    // The old handlers go before the toggles and lists are touched, so that a form opened again
    // neither reacts to the clean-up nor handles each change twice.
    for (const QMetaObject::Connection& connection : std::exchange(m_titleConnections, {}))
        disconnect(connection);
    toggleGroup.Clear();
    Titles.clear();
    Views.clear();
    CurrentViewIndex = 0;
    setSlideFrom(1);
    if (PlayReplayOver* const page = Overview())
        page->Reset();
    AddPage(&OverToggle, OverView);
    AddPage(&HeartToggle, HeartView);
    const D06_HeartData* const heart = VarD06_HeartData::Get();
    if (PlayReplayHeart* const page = Heart())
        page->ShowHeartData(heart ? *heart : D06_HeartData{});
}

void ResultsForm::AddPage(ToggleState* title, QQuickItem* view)
{
    title->setActive(true);
    Titles.push_back(title);
    // A missing view still takes its place, which keeps both lists in step.
    Views.emplace_back(view);
    if (view)
        view->setVisible(false);
}

void ResultsForm::ShowFirstPage()
{
    for (ToggleState* title : Titles) {
        toggleGroup.Add(title);
        title->SetIsOnWithoutNotify(false);
    }
    // Needs at least one page, as front() on an empty list is undefined; BeginPages sees to that.
    CurrentViewIndex = 0;
    Titles.front()->SetIsOnWithoutNotify(true);
    if (QQuickItem* const first = Views.front())
        first->setVisible(true);
    if (ReplayView* const page = Page(0))
        page->Show();
    // Connected last, so that setting the toggles above cannot turn a page.
    for (ToggleState* title : Titles)
        m_titleConnections.push_back(title->OnValueChanged(this, [this](bool on) { OnChangeTitle(on); }));
}

void ResultsForm::ShowCourseTexts()
{
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
    CourseNameText.setText(video ? video->videoName : QString());
    // The index counts from zero: index 2 of 8 videos reads "3/8".
    ProcessText.setText(
        course ? QString("%1/%2").arg(CourseVideoUtils::GetCurrentVideoIndex() + 1).arg(course->videoList.size())
               : QString());
}

void ResultsForm::StartAutoNext()
{
    if (AutoNextCountDown)
        AutoNextCountDown->Show(AutoNextSeconds, [this] { AutoNext(); });
}

void ResultsForm::HideAutoNext()
{
    if (AutoNextCountDown)
        AutoNextCountDown->Hide();
}

void ResultsForm::ShowView(int index)
{
    // Stands before the early return, so that even choosing the page already in view stops the
    // countdown.
    HideAutoNext();
    if (index == CurrentViewIndex || index < 0 || index >= std::ssize(Views))
        return;
    // The index changes before any toggle does. Turning the new toggle on below can come back here
    // through OnChangeTitle, and that second call must find its page current and return.
    const int old = std::exchange(CurrentViewIndex, index);
    const bool forward = index > old;
    // Going from page 0 to 1 gives 1, or -1 when the form reverses its slides; going back gives
    // the opposite.
    setSlideFrom(forward != SlidesReversed() ? 1 : -1);
    // OnChangeTitle takes the first toggle that is on, so an old one still on at a lower index
    // would win over the new one. It is turned off without notice to keep the handler from running
    // in between.
    if (TurnsOldToggleOff())
        Titles[std::size_t(old)]->SetIsOnWithoutNotify(false);
    if (QQuickItem* const leaving = Views[std::size_t(old)])
        leaving->setVisible(false);
    // The old page must hide before the new one shows: clip pages share one player, and a later
    // Hide would stop the clip just started.
    if (ReplayView* const page = Page(old))
        page->Hide();
    Titles[std::size_t(index)]->setIsOn(true);
    if (QQuickItem* const coming = Views[std::size_t(index)])
        coming->setVisible(true);
    if (ReplayView* const page = Page(index))
        page->Show();
}

void ResultsForm::ShowNextView()
{
    // With no pages the remainder would divide by zero.
    if (!Views.empty())
        ShowView((CurrentViewIndex + 1) % int(Views.size()));
}

void ResultsForm::ShowPreviousView()
{
    // The size is added to keep the result from going negative: from page 0 of 2 this is (0 + 2 -
    // 1) % 2 = 1, where -1 would be refused by ShowView.
    if (!Views.empty())
        ShowView((CurrentViewIndex + int(Views.size()) - 1) % int(Views.size()));
}

void ResultsForm::OnChangeTitle(bool on)
{
    // A switch can report one toggle going off and another coming on; only the latter turns the
    // page.
    if (!on)
        return;
    const auto first = std::ranges::find_if(Titles, &ToggleState::isOn);
    ShowView(first == Titles.end() ? 0 : int(first - Titles.begin()));
}

void ResultsForm::OnReveal()
{
    UIViewForm::OnReveal();
    GameEntry::UI->HorizontalScreen();
    SetCameraBackGroundColor(bgBlack(), true);
    Screen::Instance().setNeverSleep(true);
}

void ResultsForm::OnButtonClickMessage(const ButtonMessage& message)
{
    // Any button counts as the user doing something, so the countdown ends before the click is
    // handled.
    HideAutoNext();
    UIViewForm::OnButtonClickMessage(message);
}

void ResultsForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    HideAutoNext();
    for (const QMetaObject::Connection& connection : std::exchange(m_titleConnections, {}))
        disconnect(connection);
    // The page in view gets no Hide on closing, so a clip it plays is stopped here.
    GameEntry::Video->Stop();
    // With the lists empty, a late call for the next or previous page does nothing.
    Titles.clear();
    Views.clear();
}
