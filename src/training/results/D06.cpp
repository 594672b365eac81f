/*
 * Shows the training results as a row of pages, the replay clips after the first two, and lets the
 * user work them by hand in front of the camera. OnUpdate asks the pose service for a pose;
 * OnCatchPose passes the points to two swipe detectors and the pose to two hold detectors, whose
 * events flip pages, save the clip or start the next course. The form owns the clip files of the
 * run: OnOpen gathers their paths, and DeleteClips removes them on closing or destruction. Poses
 * and swipes act only while the form is visible.
 */
#include "D06.h"

#include "PlayReplayHeart.h"
#include "PlayReplayOver.h"
#include "PlayReplayVideo.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/devices/Gallery.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "shell/forms/UIStack.h"
#include "training/modes/JumpCourseUtility.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

#include <QFile>

using namespace Korvato;

namespace {

float Now()
{
    return ToSeconds(FrameLoop::Instance().GameTime());
}

/// A swipe of one hand often shows in the other one's path too: a second flip within this time is the same swipe.
constexpr float SwipeSeconds = 1;

} // namespace

D06::D06()
    : OkTitle{&OkTitle0, &OkTitle1, &OkTitle2}
    , FailTitle{&FailTitle0, &FailTitle1, &FailTitle2}
{
    // One detector for each hand, so that either hand can flip the pages.
    SpeedMotionMatchRight.Hand = MotionHand::RightHand;
    SpeedMotionMatchLeft.Hand = MotionHand::LeftHand;
    SpeedMotionMatchRight.OnMoved.Add(this, [this](MotionDirection direction) { OnSwipe(direction); });
    SpeedMotionMatchLeft.OnMoved.Add(this, [this](MotionDirection direction) { OnSwipe(direction); });
}

D06::~D06()
{
    // The app quits with the results open.
    DeleteClips();
}

void D06::OnInit(const OpenRequest& request)
{
    ResultsForm::OnInit(request);
    // Ties a held pose to its action. A hold counts only when it ends completed with the form
    // visible; the progress ring is optional, and the action works without it.
    const auto bind = [this](MatchPose* hold, MatchPoseProgress* progress, const QString& pose, auto action) {
        if (!hold)
            return;
        if (hold->_orgSSIData.isEmpty())
            hold->_orgSSIData = {pose};
        connect(hold, &MatchPose::OnEndMatchEvent, this, [this, action](bool completed) {
            if (!completed || !Visible())
                return;
            HideAutoNext();
            (this->*action)();
        });
        if (!progress)
            return;
        connect(hold, &MatchPose::OnStartMatchEvent, progress, &MatchPoseProgress::Show);
        connect(hold, &MatchPose::OnEndMatchEvent, progress, &MatchPoseProgress::Hide);
        connect(hold, &MatchPose::OnMatchProgressEvent, progress, &MatchPoseProgress::SetProseprogress);
    };
    bind(MatchPoseSave, SaveProgress, SavePose, &D06::SaveCurrentVideo);
    bind(MatchPoseStartNext, StartNextProgress, StartNextPose, &D06::StartNext);
}

void D06::OnOpen(const OpenRequest& request)
{
    ResultsForm::OnOpen(request);
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &D06::OnCatchPose);
    const auto* data = std::any_cast<D06_OpenData>(&request);
    _viewData = data ? *data : D06_OpenData{};
    // Taken from AllVideo, not from the good and bad lists, so that a clip without a page is
    // deleted as well. A segment without a clip has an empty path and is skipped.
    for (const std::shared_ptr<ReplayResults>& segment : _viewData.AllVideo)
        if (segment && !segment->RecordVideoPath.isEmpty() && !m_clips.contains(segment->RecordVideoPath))
            m_clips << segment->RecordVideoPath;
    HideClipPages();
    BeginPages();
    // Nothing of the last opening: no hand positions to swipe from, no half-held ring.
    for (SpeedMotionMatchEx* swipe : {&SpeedMotionMatchRight, &SpeedMotionMatchLeft}) {
        swipe->_frames.clear();
        swipe->lastMoveTime = 0;
    }
    for (MatchPoseProgress* progress : {SaveProgress.data(), StartNextProgress.data()})
        if (progress)
            progress->Hide();
    // After the pages are fresh, so that an answer can never meet the last run's pages.
    Upload();
    const auto addClips = [this](const std::vector<ReplayData>& clips, const std::vector<ToggleState*>& titles,
                                 const QList<QQuickItem*>& views) {
        // The shortest list decides: five clips with three titles and three views give three
        // pages, and two clips give two. The remaining views stay hidden, as HideClipPages left
        // them.
        const auto count = std::min({clips.size(), titles.size(), std::size_t(views.size())});
        for (std::size_t i = 0; i < count; ++i) {
            AddPage(titles[i], views[qsizetype(i)]);
            if (ReplayView* const page = ReplayViewOf(views[qsizetype(i)]))
                page->SetData(this, clips[i]);
        }
    };
    addClips(_viewData.GoodReplay, OkTitle, OkViews);
    addClips(_viewData.BadReplay, FailTitle, FailViews);
    ShowFirstPage();
    ShowCourseTexts();
    SaveBtn.setActive(false);
    ReplayBtn.setActive(true);
    UserSeen.setActive(false);
    // Far enough back for the first swipe to count: at game time 0 the gap is 1000, well over
    // SwipeSeconds.
    m_lastSwipe = -1000;
    StartAutoNext();
    Screen::Instance().setNeverSleep(true);
}

// Runs on opening and on closing, there before the files its pages were given are deleted. The
// titles leave the group and are switched off without notice, so that clearing them flips no page.
void D06::HideClipPages()
{
    for (const std::vector<ToggleState*>* titles : {&OkTitle, &FailTitle})
        for (ToggleState* title : *titles) {
            toggleGroup.Remove(title);
            title->SetIsOnWithoutNotify(false);
            title->setActive(false);
        }
    for (const QList<QQuickItem*>* views : {&OkViews, &FailViews})
        for (QQuickItem* view : *views) {
            if (!view)
                continue;
            view->setVisible(false);
            if (ReplayView* const page = ReplayViewOf(view))
                page->Reset();
        }
}

void D06::OnClose(bool isShutdown, const OpenRequest& request)
{
    ResultsForm::OnClose(isShutdown, request);
    GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    for (QQuickItem* page : {OverView.get(), HeartView.get()})
        if (page)
            page->setVisible(false);
    HideClipPages();
    DeleteClips();
    for (MatchPoseProgress* progress : {SaveProgress.data(), StartNextProgress.data()})
        if (progress)
            progress->Hide();
    _viewData = {};
}

// Emptying m_clips first makes a second call, such as the destructor's after OnClose, find
// nothing. A file already gone is passed over; one that cannot be removed is logged and the rest
// still go.
void D06::DeleteClips()
{
    // Shown or not, saved or not: the gallery has its own copy.
    for (const QString& clip : std::exchange(m_clips, {}))
        if (QFile::exists(clip) && !QFile::remove(clip))
            Log::Warning("The clip " + clip + " cannot be deleted");
}

void D06::InternalSetVisible(bool visible)
{
    ResultsForm::InternalSetVisible(visible);
    // Init and CloseCamera form a pair, as do the two SetLoop calls: once the form is hidden, the
    // camera is let go and the shared player no longer loops.
    if (visible) {
        GameEntry::PoseControl->Init(false);
        GameEntry::Video->SetLoop(true);
    } else {
        GameEntry::PoseControl->CloseCamera();
        GameEntry::Video->SetLoop(false);
    }
}

void D06::OnUpdate(float elapsed, float realElapsed)
{
    ResultsForm::OnUpdate(elapsed, realElapsed);
    if (!Visible())
        return;
    // With SkipOneFrame set, the flag flips on each visible update, so buttons and pose are
    // handled on every second one.
    if (SkipOneFrame && (_skepCurrentFrame = !_skepCurrentFrame))
        return;
    // Clip pages start at index 2: pages 0 and 1 offer the replay of the course, later ones the
    // saving of their clip.
    SaveBtn.setActive(CurrentViewIndex > 1);
    ReplayBtn.setActive(CurrentViewIndex < 2);
    GameEntry::PoseControl->GetPose(Now());
}

void D06::OnCatchPose(const OnCatchPoseEvent& event)
{
    if (!Visible())
        return;
    UserSeen.setActive(event.PhotoSSI != nullptr);
    if (!event.PhotoSSI)
        return;
    const KeyPoints* const points = &event.PhotoSSI->keypoints;
    SpeedMotionMatchRight.AddFrame(points);
    SpeedMotionMatchLeft.AddFrame(points);
    for (MatchPose* hold : {MatchPoseSave.get(), MatchPoseStartNext.get()})
        if (hold)
            hold->SetMatchFrame(event.PhotoSSI);
    for (DrawBonesUI* overlay : DrawBones)
        if (overlay)
            overlay->Draw(points, false, true);
}

void D06::OnSwipe(MotionDirection direction)
{
    if (!Visible() || Now() - m_lastSwipe < SwipeSeconds)
        return;
    // Set only for a swipe that counts, so an ignored one does not lengthen the wait: after a flip
    // at 10.0 s, one at 10.4 is dropped and one at 11.2 flips again.
    m_lastSwipe = Now();
    HideAutoNext();
    if (direction == MotionDirection::Left)
        ShowNextView();
    else if (direction == MotionDirection::Right)
        ShowPreviousView();
}

PlayReplayVideo* D06::ClipPage(int index) const
{
    // Null for the first two pages and for a page of another kind, which lets SaveCurrentVideo
    // ignore the pose there.
    return index > 1 ? dynamic_cast<PlayReplayVideo*>(Page(index)) : nullptr;
}

void D06::SaveCurrentVideo()
{
    PlayReplayVideo* const clip = ClipPage(CurrentViewIndex);
    if (!clip)
        return;
    const auto told = WhileAlive([](bool saved) {
        GameEntry::UIStack->ShowToastPopWidthLocalText(saved ? "Saved successfully" : "Saved fail");
    });
    // A segment whose recording failed has no path; the user is told so without the gallery being
    // asked.
    if (clip->Data().RecordVideoPath.isEmpty()) {
        told(false);
        return;
    }
    Devices::Get<Gallery>().SaveVideo(clip->Data().RecordVideoPath, Album, Album, told);
}

void D06::StartNext()
{
    // The held pose and the countdown pass false here; the NextCourse button passes true.
    JumpCourseUtility::GotoNextSmartCourse(this, false);
}

void D06::AutoNext()
{
    StartNext();
}

void D06::OnButtonClickMessage(const ButtonMessage& message)
{
    ResultsForm::OnButtonClickMessage(message);
    if (message.ButtonName == "DownPage")
        ShowNextView();
    else if (message.ButtonName == "UpPage")
        ShowPreviousView();
    else if (message.ButtonName == "SaveVideo")
        SaveCurrentVideo();
    else if (message.ButtonName == "ReplayCourse")
        JumpCourseUtility::GotoCourseWithPose(this, CourseVideoUtils::GetCurrentVideoIndex());
    else if (message.ButtonName == "NextCourse")
        JumpCourseUtility::GotoNextSmartCourse(this, true);
}
