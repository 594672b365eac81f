/*
 * Drives the two results forms through GameEntry::UI, as the app would, and judges them by what
 * the user and the server get to see. A test stores or builds a run, opens the form, lets frames
 * or seconds pass, and then reads the form's pages and the requests the backend recorded. Uploads
 * and replies take time, so results are polled with StepUntil, while things that must not happen
 * are checked after a fixed wait. The forms are reused objects: closing and opening again gives
 * the same instance, so several tests look for state carried over from one run to the next.
 */
#include "ResultsFixture.h"
#include "motion/capture/PoseEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Json.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/results/D06.h"
#include "training/results/D06_1.h"
#include "training/results/PlayReplayHeart.h"
#include "training/results/PlayReplayOver.h"
#include "training/results/PlayReplayVideo.h"
#include "training/video/VideoManager.h"

#include <QFile>
#include <QJsonArray>

using namespace Korvato;
using namespace UIFormAssetNames;

namespace {

// Looks through the request's name and value pairs in order and returns the first that matches.
QString Field(const QJsonObject& request, const QString& name)
{
    for (const QJsonValue& field : request["fields"].toArray())
        if (field["name"].toString() == name)
            return field["value"].toString();
    // A marker that no expected value equals, so a field that was not sent can be told from one
    // sent empty.
    return "<none>";
}

/// The results after motion sensing, opened as the motion-sensing form opens them.
class Results : public ResultsApp {
protected:
    // The cast gives null when the form is not open or is of another type, so callers assert on
    // the result before using it. The pointer is taken before the frames run, and it stays the one
    // to compare with after a second opening.
    D06* Open(const Segments& segments)
    {
        GameEntry::UI->OpenUIForm(View_D06, D06_OpenData(segments.List()));
        auto* const form = dynamic_cast<D06*>(GameEntry::UI->GetUIForm(View_D06));
        Frames();
        return form;
    }

    // The summary is the last of the three uploads, so once it has been recorded the play log and
    // the heart curve have been sent too.
    bool Uploaded() const { return !backend.Requests("insertHeartDevice").isEmpty(); }

    // The countdown may be null, which counts as not showing.
    static bool RingShowing(const D06* form)
    {
        return form->AutoNextCountDown && form->AutoNextCountDown->item()->isVisible();
    }

    /// Indexes of the toggles that are on.
    static std::vector<int> TogglesOn(const ResultsForm* form)
    {
        // All indexes are collected rather than the first, so comparing with a list of one also
        // proves that no second toggle is on.
        std::vector<int> on;
        for (std::size_t i = 0; i < form->Titles.size(); ++i)
            if (form->Titles[i]->isOn())
                on.push_back(int(i));
        return on;
    }

    /// A pose whose wrists stand at those places of the picture.
    static KeyPoints Wrists(float right, float left)
    {
        // Every point starts at the middle of the picture with a score of 1. Only the wrists' x
        // differs between two such poses, so a series of them reads as a purely sideways movement.
        KeyPoints points(KeyPointIndex::Count, KeyPoint{{0.5f, 0.5f, 0}, 1});
        points[KeyPointIndex::RightWrist].Position = {right, 0.4f, 0};
        points[KeyPointIndex::LeftWrist].Position = {left, 0.4f, 0};
        return points;
    }

    // Frames run after each event, so the form gets to update between two poses. All poses sent
    // this way carry the same stamp; a swipe has to be recognised from the points and the passing
    // frames.
    void SendPose(const KeyPoints& points)
    {
        GameEntry::Event->FireNow(OnCatchPoseEvent::Create(points, "00:00:01:000"));
        Frames();
    }

    // Each event gets a fresh copy, so a handler that changes the pose cannot alter the one the
    // caller sends again in its loop.
    void SendPose(const PhotoSSIData& pose)
    {
        GameEntry::Event->FireNow(OnCatchPoseEvent::Create(std::make_shared<PhotoSSIData>(pose), pose.strmp));
        Frames();
    }
};

TEST_F(Results, UploadsThePlayLogThenTheHeartDataAndShowsTheRanking)
{
    D06* const form = Open(Segments());
    ASSERT_TRUE(form);
    // The rank arrives with a reply of its own, apart from the heart upload. Waiting for both
    // keeps the checks below from running on a half-filled overview.
    ASSERT_TRUE(StepUntil([&] { return Uploaded() && form->Overview()->RankText.text() != PlayReplayOver::NoFigure; }));

    // Other requests may lie in between; only the play log and the heart calls are kept, by the
    // last part of their path.
    QStringList order;
    for (const QJsonValue& request : backend.Requests())
        if (const QString path = request["path"].toString(); path.contains("PlayLog") || path.contains("Heart"))
            order << path.section('/', -1);
    EXPECT_EQ(order, (QStringList{"save", "insertVideoHeartPoint", "insertHeartDevice"}));

    const QJsonObject curve = backend.Requests("insertVideoHeartPoint")[0].toObject();
    using Points = QMap<QString, QString>;
    const Points points{{"00:00:00", "72"}, {"00:00:10", "80.5"}, {"00:00:20", "131"}};
    // The field holds JSON text inside the form data. It is parsed and compared as a map, so the
    // order of its keys and its spacing do not matter.
    EXPECT_EQ(Json::FromText<Points>(Field(curve, "heartNumMap").toUtf8()), points);
    const QJsonObject summary = backend.Requests("insertHeartDevice")[0].toObject();
    // The server's id for the stored play. Both heart requests must carry it, which is why the
    // play log has to be saved before them.
    const QString play = backend.Table("plays")[0].toObject()["uuid"].toString();
    EXPECT_EQ(Field(curve, "videoPlayUuid"), play);
    EXPECT_EQ(Field(summary, "videoPlayUuid"), play);
    EXPECT_EQ(Field(summary, "exerciseAverage"), "90") << "truncated";
    EXPECT_EQ(Field(summary, "exerciseMax"), "135");
    EXPECT_EQ(Field(summary, "exerciseCal"), "95");
    EXPECT_EQ(Field(summary, "exerciseStage1"), "1.5");
    EXPECT_EQ(Field(summary, "exerciseStage2"), "2.25");
    EXPECT_EQ(Field(summary, "exerciseStage3"), "0");
    EXPECT_EQ(Field(summary, "exerciseStage5"), "0.1");
    const auto time = [&](const QString& name) {
        return QDateTime::fromString(Field(summary, name), "yyyy-MM-dd HH:mm:ss");
    };
    // 605 seconds are the 10 minutes and 5 seconds that the overview shows as 00:10:05.
    EXPECT_EQ(time("exerciseStartTime").secsTo(time("exerciseStopTime")), 605);

    const PlayReplayOver* const over = form->Overview();
    EXPECT_EQ(over->DurationText.text(), "00:10:05");
    EXPECT_EQ(over->ScoreText.text(), "83");
    EXPECT_EQ(over->CaloriesText.text(), "95");
    // The rank is asked from the backend for the same play instead of being written here as a
    // constant, so the test follows whatever ranking the backend holds.
    const BackendControl::Reply settlement =
        backend.Send("GET", "/vexo-api/userTransInfo/selectSettlement", {{"videoPlayUuid", play}},
                     {{"token", backend.LogIn().toUtf8()}});
    EXPECT_EQ(over->RankText.text(), settlement.Json()["data"].toObject()["rank"].toString()) << "the rank of this run";
    EXPECT_TRUE(over->NewScore.active());
    EXPECT_EQ(over->CaloriesHamburgerText.text(), "X4") << "95 kcal are four hams";
    // The picture may arrive later than the texts, so it is polled.
    EXPECT_TRUE(StepUntil([&] { return !over->CaloriesIcon.image().isNull(); }));

    const PlayReplayHeart* const heart = form->Heart();
    // The third stage was uploaded as 0, but the chart gets LeastMinutes in its place, while the
    // text below still says 0.0. The last value passes through a float, so the expected one is
    // 0.1f widened, which is not equal to the double 0.1.
    EXPECT_EQ(heart->lianchart1(), (QList<qreal>{1.5, 2.25, qreal(PlayReplayHeart::LeastMinutes), 4, qreal(0.1f)}));
    EXPECT_EQ(heart->HeartText3.text(), "0.0");
    EXPECT_EQ(heart->lianchart2(), (QList<qreal>{72, 80.5, 131}));
    // The upload above carries 135 for the maximum and the form shows 136, so the uploaded field
    // cannot stand in for the displayed text.
    EXPECT_EQ(heart->maxHeartText.text(), "136");
    EXPECT_EQ(heart->maxHeartPText.text(), "75%");
    EXPECT_EQ(heart->avgHeartPText.text(), "50%");
}

TEST_F(Results, ARejectedPlayLogSaysSoAndSendsNoHeartData)
{
    // Set before the form opens, because the upload starts without any further action by the test.
    backend.FailWithStatus("userVideoPlayLog/save", 500);
    D06* const form = Open(Segments());
    ASSERT_TRUE(form);
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Save score error!"); }));
    // Half a second more in which a heart request could still go out; checking right after the
    // toast might pass too early.
    Advance(0.5f);
    EXPECT_TRUE(backend.Requests("insertVideoHeartPoint").isEmpty());
    EXPECT_TRUE(backend.Requests("insertHeartDevice").isEmpty());
    EXPECT_EQ(form->Overview()->ScoreText.text(), PlayReplayOver::NoFigure);
    EXPECT_EQ(form->Overview()->RankText.text(), PlayReplayOver::NoFigure);
}

TEST_F(Results, TheButtonsTurnThePagesRoundAndOnlyClipPagesOfferSaving)
{
    // Pages run overview, heart, good clips, bad clips, whatever order the clips were recorded in.
    // Accuracies 90, 20 and 70 therefore land on pages 2, 4 and 3.
    D06* const form = Open(Segments().Add(90).Add(20).Add(70));
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Views.size(), 5u) << "overview, heart, two good and one bad clip";
    EXPECT_EQ(form->Views[2], form->OkViews[0]);
    EXPECT_EQ(form->Views[3], form->OkViews[1]);
    EXPECT_EQ(form->Views[4], form->FailViews[0]);
    EXPECT_EQ(form->ClipPage(3)->Data().Accuracy, 70);

    // Five clicks from page 0 over five pages: the last one wraps from 4 to 0.
    const int expected[] = {1, 2, 3, 4, 0};
    for (const int index : expected) {
        Click("DownPage");
        Frames(2);
        EXPECT_EQ(form->CurrentViewIndex, index);
        EXPECT_EQ(TogglesOn(form), std::vector{index});
        // Pages 0 and 1 are the overview and the heart page, with replay on offer; from page 2 on
        // there is a clip to save. The two buttons are never active together.
        EXPECT_EQ(form->SaveBtn.active(), index > 1);
        EXPECT_EQ(form->ReplayBtn.active(), index < 2);
        for (std::size_t page = 0; page < form->Views.size(); ++page)
            EXPECT_EQ(form->Views[page]->isVisible(), int(page) == index);
    }
    EXPECT_EQ(form->slideFrom(), -1) << "from the last page round to the first is a step back";
    // The wrap works in the other direction too, from page 0 to page 4.
    Click("UpPage");
    Frames(2);
    EXPECT_EQ(form->CurrentViewIndex, 4);
    EXPECT_EQ(GameEntry::Video->IsLoop(), true) << "the clip plays round while the results show";

    // A tab shows its page.
    form->Titles[2]->setIsOn(true);
    Frames();
    EXPECT_EQ(form->CurrentViewIndex, 2);
    EXPECT_EQ(TogglesOn(form), std::vector{2});
}

TEST_F(Results, TheRingMovesOnAfterFifteenSecondsUnlessTheUserDoesAnything)
{
    D06* const form = Open(Segments());
    ASSERT_TRUE(form);
    // The two waits bracket the fifteen seconds: still open at 14.8, gone at 15.2.
    Advance(14.8f);
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(RingShowing(form));
    Advance(0.4f);
    // The next video offers motion sensing: it opens without calibration, whose form has no layout yet.
    EXPECT_FALSE(GameEntry::UI->HasUIForm(View_D06));
    EXPECT_EQ(*VarVideoIndex::Get(), 1);

    // Back to the first video, so that the second half starts from the same place and can show at
    // its end that the index did not move.
    VarVideoIndex::Set(0);
    D06* const again = Open(Segments());
    ASSERT_EQ(again, form);
    EXPECT_TRUE(RingShowing(form)) << "a new opening counts down again";
    // Five seconds are well within the countdown, so it is the click that takes the ring away.
    Advance(5);
    Click("DownPage");
    Frames();
    EXPECT_FALSE(RingShowing(form));
    Click("UpPage");
    // Longer than a whole countdown, and back on the first page: returning there does not start
    // the ring again.
    Advance(20);
    EXPECT_TRUE(form->Visible()) << "after a page change the form waits for the user";
    EXPECT_EQ(*VarVideoIndex::Get(), 0);
}

TEST_F(Results, AtTheLastVideoTheRingOnlySaysSo)
{
    // Two videos with the index already on the second, so there is nothing to move on to.
    StoreRun({"1", "1"}, 1);
    D06* const form = Open(Segments());
    ASSERT_TRUE(form);
    Advance(15.2f);
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Already the last course"); }));
    EXPECT_TRUE(form->Visible());
}

TEST_F(Results, OneSwipeTurnsOnePageWhicheverHandsMove)
{
    D06* const form = Open(Segments().Add(90).Add(20));
    ASSERT_TRUE(form);
    // This wait, and the same one before each later sweep, sets the sweep apart from the opening
    // or from the swipe before it.
    Advance(1.5f);
    // Both hands sweep to the picture's left at once: one page on.
    for (const float x : {0.8f, 0.7f, 0.55f, 0.4f})
        SendPose(Wrists(x, x));
    // Each wrist travels 0.4 to the left. Were the hands counted one by one, this would end on
    // page 2.
    EXPECT_EQ(form->CurrentViewIndex, 1);
    EXPECT_FALSE(RingShowing(form));

    // Either hand on its own turns the pages; a sweep to the right turns back.
    Advance(1.5f);
    for (const float x : {0.8f, 0.7f, 0.55f, 0.4f})
        SendPose(Wrists(0.5f, x));
    // The right wrist rests at 0.5 throughout and neither adds to the left hand's swipe nor blocks
    // it.
    EXPECT_EQ(form->CurrentViewIndex, 2);
    Advance(1.5f);
    for (const float x : {0.5f, 0.65f, 0.8f, 0.95f})
        SendPose(Wrists(x, 0.5f));
    EXPECT_EQ(form->CurrentViewIndex, 1);
}

TEST_F(Results, HoldingTheNextPoseStartsTheNextVideo)
{
    D06* const form = Open(Segments());
    ASSERT_TRUE(form);
    // Read from the file that D06 itself names for this pose, so the user's pose and the one
    // looked for come from the same data.
    const auto pose = Json::FromText<PhotoSSIData>(ReadFile(D06::StartNextPose));
    ASSERT_TRUE(pose);
    Advance(1.5f);
    form->AutoNextCountDown->Hide(); // only the hold may move on
    // The loop stops as soon as the form is gone, and the limit of 200 frames turns a hold that is
    // not recognised into a failed check instead of an endless loop.
    for (int frame = 0; frame < 200 && GameEntry::UI->HasUIForm(View_D06); ++frame)
        SendPose(*pose);
    EXPECT_FALSE(GameEntry::UI->HasUIForm(View_D06)) << "held for three seconds";
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
}

TEST_F(Results, ClipFilesAreDeletedWhenTheFormClosesOrTheAppQuits)
{
    // Kept in a variable, unlike in the tests above, because its list of files is asked again
    // after the form has closed.
    Segments segments;
    segments.Add(90).Add(55).Add(20).Add(90, 3);
    ASSERT_EQ(segments.Files().size(), 4u);
    D06* const form = Open(segments);
    ASSERT_TRUE(form);
    GameEntry::UI->CloseUIForm(form);
    Frames();
    EXPECT_TRUE(segments.Files().isEmpty()) << "shown or not, every clip of the run goes";

    Segments more;
    more.Add(90);
    ASSERT_TRUE(Open(more));
    // The form is still open here, so the clips have to go by way of the app's shutdown and not by
    // closing the form.
    Restart();
    EXPECT_TRUE(more.Files().isEmpty());
}

TEST_F(Results, AReusedFormShowsNothingOfTheLastRun)
{
    D06* const form = Open(Segments().Add(90).Add(80).Add(10));
    ASSERT_TRUE(form);
    // The score must have arrived first, or there would be nothing of the old run for the second
    // opening to wipe.
    ASSERT_TRUE(StepUntil([&] { return form->Overview()->ScoreText.text() == "83"; }));
    Click("DownPage");
    Click("DownPage");
    Frames(2);
    GameEntry::UI->CloseUIForm(form);
    Frames(2);

    // With the save refused, no new figures come in to cover old ones: anything still on the form
    // below is left from the first run.
    backend.FailWithStatus("userVideoPlayLog/save", 500);
    ASSERT_EQ(Open(Segments()), form);
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Save score error!"); }));
    // Without clips only the overview and the heart page count as pages, though the form still
    // owns its clip views.
    EXPECT_EQ(form->Views.size(), 2u);
    EXPECT_EQ(form->CurrentViewIndex, 0);
    EXPECT_EQ(TogglesOn(form), std::vector{0});
    EXPECT_TRUE(form->OverView->isVisible());
    EXPECT_FALSE(form->HeartView->isVisible());
    for (ToggleState* toggle : form->OkTitle)
        EXPECT_FALSE(toggle->active() || toggle->isOn());
    EXPECT_FALSE(form->FailTitle[0]->active());
    for (QQuickItem* view : form->OkViews)
        EXPECT_FALSE(view->isVisible());
    // The clip page is no longer in Views, so it is reached through OkViews. Its text must be
    // cleared as well, or it would show up with the next good clip.
    EXPECT_EQ(dynamic_cast<PlayReplayVideo*>(ReplayViewOf(form->OkViews[0]))->AccuracyText.text(), "");
    EXPECT_EQ(form->Overview()->ScoreText.text(), PlayReplayOver::NoFigure);
    EXPECT_FALSE(form->Overview()->NewScore.active());
    EXPECT_EQ(form->Overview()->CaloriesHamburgerText.text(), "");
    EXPECT_TRUE(RingShowing(form));
    EXPECT_FALSE(form->SaveBtn.active());
}

TEST_F(Results, AHoldOrASwipeUnderWayIsForgottenWithTheRun)
{
    D06* const form = Open(Segments().Add(90));
    ASSERT_TRUE(form);
    const auto pose = Json::FromText<PhotoSSIData>(ReadFile(D06::StartNextPose));
    ASSERT_TRUE(pose);
    Advance(1.5f);
    // Enough frames to begin the hold but not to complete it; the assertion below makes sure that
    // the form is closed in the middle of one.
    for (int frame = 0; frame < 40; ++frame)
        SendPose(*pose);
    ASSERT_TRUE(form->MatchPoseStartNext->IsHolding());
    SendPose(Wrists(0.8f, 0.8f));
    GameEntry::UI->CloseUIForm(form);
    Frames(2);

    ASSERT_EQ(Open(Segments().Add(90)), form);
    EXPECT_FALSE(form->StartNextProgress->item()->isVisible()) << "no half-held ring of the last run";
    // A hand far from where the last run's hand was is no swipe.
    Advance(1.5f);
    // If the hand's last place, 0.8, were remembered, this would look like a move of 0.6 to the
    // left and turn a page. The ring must keep running as well, since nothing the user did in this
    // run counts.
    SendPose(Wrists(0.2f, 0.2f));
    EXPECT_EQ(form->CurrentViewIndex, 0);
    EXPECT_TRUE(RingShowing(form));
}

/// Saved clips go to a folder of the user's videos, here in a home of the test's own.
class SavingClips : public Results {
protected:
    // The old value is read in the initialiser list, before the body points HOME at the temporary
    // folder; the other way round it would be lost.
    SavingClips()
        : m_home(qgetenv("HOME"))
    {
        qputenv("HOME", home.path().toLocal8Bit());
    }
    // Runs before the temporary folder is removed, so HOME does not go on naming a deleted folder.
    ~SavingClips() override { qputenv("HOME", m_home); }

    // Nothing creates this folder in advance. A save does, which lets the first test use its
    // absence as proof that nothing was saved.
    QString Album() const { return home.filePath("Videos/KorvatoVideo"); }

    QTemporaryDir home;

private:
    const QByteArray m_home;
};

TEST_F(SavingClips, TheClipInViewGoesToTheAlbumUnderANewNameEachTime)
{
    Segments segments;
    // The bad clip is added first on purpose: the good one must still be on page 2 and the bad one
    // on page 3.
    segments.Add(20).Add(90);
    D06* const form = Open(segments);
    ASSERT_TRUE(form);
    Click("SaveVideo");
    Frames(3);
    EXPECT_FALSE(QFileInfo::exists(Album())) << "nothing to save on the overview";
    EXPECT_EQ(PopupText("Toast"), "");

    Click("DownPage");
    Click("DownPage");
    Frames();
    ASSERT_EQ(form->CurrentViewIndex, 2);
    const QString clip = form->ClipPage(2)->Data().RecordVideoPath;
    Click("SaveVideo");
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Saved successfully"); }));
    EXPECT_EQ(ReadFile(Album() + "/KorvatoVideo.mp4"), ReadFile(clip)) << "the good clip comes first";

    Click("DownPage");
    Frames();
    Click("SaveVideo");
    // The wanted name is taken, so a number is added instead of overwriting.
    EXPECT_TRUE(StepUntil([&] { return QFileInfo::exists(Album() + "/KorvatoVideo (2).mp4"); }));
    EXPECT_EQ(ReadFile(Album() + "/KorvatoVideo.mp4"), ReadFile(clip)) << "the first copy stays as it was";
    EXPECT_EQ(ReadFile(Album() + "/KorvatoVideo (2).mp4"), ReadFile(form->ClipPage(3)->Data().RecordVideoPath));

    // Closing deletes the run's own clips, so the album must hold real copies and not links to
    // them.
    GameEntry::UI->CloseUIForm(form);
    Frames();
    EXPECT_EQ(QDir(Album()).entryList(QDir::Files).size(), 2) << "the gallery keeps its copies";
}

TEST_F(SavingClips, AnAlbumThatCannotBeMadeIsAFailure)
{
    // A plain file stands where the album's parent folder would be, so the album cannot be created
    // below it.
    WriteFile(home.filePath("Videos"), "not a folder");
    Segments segments;
    D06* const form = Open(segments.Add(90));
    ASSERT_TRUE(form);
    Click("DownPage");
    Click("DownPage");
    Frames();
    Click("SaveVideo");
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Saved fail"); }));
}

/// The results after cinema and AR training.
class CinemaResults : public ResultsApp {
protected:
    // The course type is handed over as the opening data and decides whether the form may move on
    // to another video.
    D06_1* Open(D06_1::CourseType type)
    {
        GameEntry::UI->OpenUIForm(View_D06_1, type);
        Frames();
        return dynamic_cast<D06_1*>(GameEntry::UI->GetUIForm(View_D06_1));
    }
};

TEST_F(CinemaResults, UploadsAndMovesOnInTheModeItCameFrom)
{
    // Three videos with the index at 0, which the form shows as 1/3.
    StoreRun({"0", "02", "12"}, 0);
    D06_1* form = Open(D06_1::CourseType::Normal);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Views.size(), 2u);
    EXPECT_EQ(form->CourseNameText.text(), "Warm-up 1");
    EXPECT_EQ(form->ProcessText.text(), "1/3");
    ASSERT_TRUE(StepUntil([&] { return !backend.Requests("insertHeartDevice").isEmpty(); }));
    EXPECT_TRUE(StepUntil([&] { return form->Overview()->ScoreText.text() == "83"; }));

    Click("HeartToggle");
    form->HeartToggle.setIsOn(true);
    Frames();
    EXPECT_EQ(form->CurrentViewIndex, 1);
    // A step from page 0 to page 1 gives -1 here, the value that marks a step back in the
    // motion-sensing form.
    EXPECT_EQ(form->slideFrom(), -1) << "these pages slide the other way";
    EXPECT_EQ(std::ranges::count_if(form->Titles, &ToggleState::isOn), 1);

    // The next video starts within the click itself; no frames are run before the checks.
    Click("NextCourse");
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
    EXPECT_FALSE(GameEntry::UI->HasUIForm(View_D06_1));

    // The index stands at 1 of three, so a next video does exist. It is the smart type alone that
    // keeps both buttons from doing anything.
    form = Open(D06_1::CourseType::Smart);
    Click("NextCourse");
    Click("ReplayCourse");
    Frames();
    EXPECT_TRUE(form->Visible()) << "no way on from a smart run";
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
    GameEntry::UI->CloseUIForm(form);
    Frames(2);

    // From AR to a video without AR: the cinema form.
    StoreRun({"2", "1"}, 0);
    Open(D06_1::CourseType::AR);
    // This form has the same fifteen-second countdown, and nobody clicks here.
    Advance(15.2f);
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
    EXPECT_FALSE(GameEntry::UI->HasUIForm(View_D06_1));
}

} // namespace
