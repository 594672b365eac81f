#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/resolve/CourseResolveC04.h"
#include "training/video/VideoManager.h"

using namespace UIFormAssetNames;

namespace {

/// Teaching clips served by the stand-in backend; the quick start lasts 15 s, the others longer.
class CourseResolve : public SteppedTraining {
protected:
    // A routine's name becomes both its row title and its media file name. The stated duration is
    // 15 s for every clip, so it can't tell clips apart; the tests use the player's own length for
    // that.
    TKorvatoVideo Video(const QStringList& routines) const
    {
        TKorvatoVideo video{.uuid = "v", .videoName = "Squats"};
        for (const QString& routine : routines)
            video.videoResolveTeachingList.push_back(
                {.title = routine,
                 .duration = "00:00:15",
                 .fileUrl = backend.HttpAddress() + "/media/" + routine + "-854.mp4"});
        return video;
    }

    // Null when the form on top is not a CourseResolveC04, so callers assert on the result before
    // using it.
    CourseResolveC04* Open(const TKorvatoVideo& video)
    {
        GameEntry::UIStack->PushAndOpen(GetAssetBundleName(View_CourseResolve), video);
        return dynamic_cast<CourseResolveC04*>(GameEntry::UI->CurrentUIForm());
    }

    // Allows half a second either way: Loaded(15) accepts lengths between 14.5 and 15.5.
    [[nodiscard]] bool Loaded(double seconds)
    {
        return StepUntil([&] { return std::abs(video.length() - seconds) < 0.5; });
    }

    VideoManager& video = *GameEntry::Video.get();
    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(CourseResolve, OpensTheFirstClipStandingAndPlaysItOnPlay)
{
    CourseResolveC04* const page = Open(Video({"quick-start", "warm-up", "squats"}));
    ASSERT_TRUE(page);
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->Toggle.isOn());
    EXPECT_FALSE(rows[1]->Toggle.isOn());
    EXPECT_EQ(rows[0]->CourseName.text(), "quick-start");
    EXPECT_EQ(rows[0]->VideoDuration.text(), "00'15''");
    ASSERT_TRUE(Loaded(15));
    EXPECT_FALSE(video.isPlaying());

    emit page->PlayBtn.clicked();
    ASSERT_TRUE(StepUntil([&] { return video.isPlaying(); }));
    EXPECT_TRUE(StepUntil([&] { return page->PauseBtn.active() && rows[0]->PauseBtn.active(); }));
    EXPECT_FALSE(page->PlayBtn.active());
    EXPECT_TRUE(rows[1]->PlayBtn.active());
}

TEST_F(CourseResolve, ChoosingAnotherClipStopsThePlayerAndOpensIt)
{
    CourseResolveC04* const page = Open(Video({"quick-start", "warm-up"}));
    ASSERT_TRUE(page);
    const auto rows = page->Rows();
    ASSERT_TRUE(Loaded(15));
    emit rows[0]->PlayBtn.clicked();
    ASSERT_TRUE(StepUntil([&] { return video.isPlaying() && rows[0]->PauseBtn.active(); }));

    // The first row's toggle and buttons must change back at once, as no step is made before they
    // are checked.
    rows[1]->Toggle.setIsOn(true);
    EXPECT_FALSE(rows[0]->Toggle.isOn());
    EXPECT_TRUE(rows[0]->PlayBtn.active());
    // The first clip's 15 s can't satisfy this, so it holds only once another clip has replaced
    // it.
    ASSERT_TRUE(StepUntil([&] { return video.length() > 20; }));
    EXPECT_FALSE(video.isPlaying());

    // A page pushed over this one stops the player; back here, the chosen clip is there again.
    page->PushAndOpen(GetAssetBundleName(H5));
    Frames();
    EXPECT_FALSE(page->Visible());
    EXPECT_FALSE(video.isPlaying());
    PressBack();
    ASSERT_TRUE(page->Visible());
    EXPECT_TRUE(StepUntil([&] { return video.length() > 20 && !video.isPlaying(); }));
    emit page->PlayBtn.clicked();
    EXPECT_TRUE(StepUntil([&] { return video.isPlaying() && video.length() > 20; }));
}

TEST_F(CourseResolve, AVideoWithoutClipsShowsAnEmptyListAndOpensNothing)
{
    CourseResolveC04* const page = Open(Video({}));
    ASSERT_TRUE(page);
    // Frames pass first, so the checks see the page after it has had a chance to open something.
    Frames(5);
    EXPECT_TRUE(page->Rows().empty());
    EXPECT_EQ(page->ClipsState.status(), LoadState::SuccessNotData);
    EXPECT_FALSE(video.GetMediaPlayer()->IsOpen());
}

} // namespace
