/*
 * Checks the video player from loading to the end of playback, the interface parts bound to it and
 * the choice of resolution. The Video tests play real media over HTTP from a local test backend,
 * so they wait with StepUntil for a state and don't count on a fixed time. Record writes the
 * player's events into one list, from which a test reads their order. The Resolution tests play
 * nothing: they hand made-up addresses to static functions of VideoManager and compare the result
 * with the dropdown.
 */
#include "training/video/VideoManager.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/PageState.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/video/VideoBinders.h"

#include <QFileInfo>

namespace {

/// The demo's courses, made by the build; the routine of the first course lasts 15 s.
QString DemoCatalogue()
{
    return ExecutablePath("content/catalogue.json");
}

class Video : public SteppedTraining {
protected:
    // Members are initialised in this order, after the base class: the addresses below are built
    // from the backend and have to stay behind it.
    VideoManager& video = *GameEntry::Video.get();
    TestBackend backend{{"--catalogue", DemoCatalogue()}};
    const QString small = backend.HttpAddress() + "/media/quick-start-854.mp4";
    const QString large = backend.HttpAddress() + "/media/quick-start-1280.mp4";
    QObject listener;
    QStringList events;

    // Not part of the constructor, so that a test decides from when events count. Called before
    // PlayVideo it catches the start; called during playback it leaves the start out, and the list
    // can be compared as a whole.
    void Record()
    {
        video.OnPlayEvent.Add(&listener, [this] { events << "play"; });
        video.OnPauseEvent.Add(&listener, [this] { events << "pause"; });
        video.OnPlayCompleteEvent.Add(&listener, [this] { events << "complete"; });
        video.OnFirstFrameReady.Add(&listener, [this] { events << "first frame"; });
    }

    // False means that the wait ran out before the video played; callers print the events seen
    // until then.
    [[nodiscard]] bool Playing()
    {
        return StepUntil([&] { return video.isPlaying(); });
    }
};

TEST_F(Video, PlaysTheStandInsVideoWithoutASoundCard)
{
    Record();
    video.PlayVideo(small, true);
    ASSERT_TRUE(StepUntil([&] { return events.contains("first frame") && video.isPlaying(); }))
        << events.join(", ").toStdString();
    EXPECT_TRUE(VideoManager::isStartPlay);
    // "play" comes before "first frame": playback is announced before there is a picture.
    EXPECT_EQ(events.value(0), "play");
    EXPECT_NEAR(video.length(), 15, 0.2);
    EXPECT_EQ(video.GetTimelineRange().second, video.length());
    EXPECT_EQ(video.GetVideoTexture().size(), QSize(854, 480));
    // The clock runs in real time, with no audio device to drive it.
    const double before = video.time();
    // Times are in seconds. The clock has to move on by itself after the start, not just show a
    // value once.
    ASSERT_TRUE(StepUntil([&] { return video.time() > before + 0.5; }));
}

TEST_F(Video, ANetworkThatStopsForAWhileIsBufferingAndThenPlaysOn)
{
    // Arranged before the video is asked for. The three waits below then depend on their order:
    // playing on what has arrived, buffering when it runs out, playing again. While it buffers,
    // isPlaying is false although nobody paused.
    backend.Stall("media", 4000);
    Record();
    video.PlayVideo(small, true);
    ASSERT_TRUE(Playing()) << events.join(", ").toStdString();
    ASSERT_TRUE(StepUntil([&] { return video.isBuffering(); })) << "the stall is seen";
    EXPECT_FALSE(video.isPlaying());
    EXPECT_TRUE(StepUntil([&] { return !video.isBuffering() && video.isPlaying(); })) << "and plays on";
}

TEST_F(Video, SeeksAndRunsToTheEndWithPauseBeforeComplete)
{
    video.PlayVideo(small, true);
    // A picture as well as playback is awaited, so that the seek meets a loaded video.
    ASSERT_TRUE(StepUntil([&] { return video.isPlaying() && !video.GetVideoTexture().isNull(); }));
    // Leaves 1.5 s of the 15 s to run, which keeps the wait for the end short.
    video.setTime(13.5);
    EXPECT_NEAR(video.time(), 13.5, 0.05);
    Record();
    ASSERT_TRUE(StepUntil([&] { return events.contains("complete"); }));
    // Compares the whole list: exactly one pause and then one complete. Code that listens for a
    // pause also hears the end of the video.
    EXPECT_EQ(events, (QStringList{"pause", "complete"}));
    EXPECT_FALSE(video.isPlaying());
    // Played again, it starts from the beginning.
    video.PlayVideo();
    ASSERT_TRUE(Playing());
    // Not exactly 0, as the clock may run on before the check; below 2 is enough to tell a new
    // start from the old place near 15.
    EXPECT_LT(video.time(), 2);
}

TEST_F(Video, AResolutionSwitchKeepsThePlaceAndPlaysOn)
{
    video.PlayVideo(small, true);
    ASSERT_TRUE(Playing());
    video.setTime(6);
    // Going past 6.2 shows that the seek has taken effect and the video runs on from there, so the
    // switch has a real place to keep.
    ASSERT_TRUE(StepUntil([&] { return video.time() >= 6.2; }));
    video.SwitchVideoResolution(large);
    // The width tells the two files apart: 854 before the switch, 1280 after it. Playing alone
    // could still be the old video.
    ASSERT_TRUE(StepUntil([&] { return video.isPlaying() && video.GetVideoTexture().width() == 1280; }));
    EXPECT_GE(video.time(), 6);
    EXPECT_LT(video.time(), 9);
}

TEST_F(Video, AResolutionSwitchOfAPausedVideoStaysPaused)
{
    // With false the video loads and shows its first picture without starting.
    video.PlayVideo(small, false);
    ASSERT_TRUE(StepUntil([&] { return !video.GetVideoTexture().isNull(); }));
    video.setTime(4);
    video.SwitchVideoResolution(large);
    ASSERT_TRUE(StepUntil([&] { return video.GetVideoTexture().width() == 1280; }));
    // Gives a wrongly resumed playback time to show itself before the check.
    Frames(10);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_NEAR(video.time(), 4, 0.05);
}

TEST_F(Video, APauseAskedWhileLoadingComesOnceTheVideoIsThere)
{
    backend.Delay("media", 700, BackendControl::Once);
    Record();
    video.PlayVideo(small, true);
    // Makes sure that the pause below falls into the loading; with the media already there the
    // test would prove nothing.
    ASSERT_TRUE(video.isBuffering());
    video.PauseVideo();
    Frames(5);
    EXPECT_FALSE(events.contains("pause")) << "nothing has loaded yet";
    // The request is kept through the loading and raises its event afterwards. The further frames
    // check that the video does not start after all.
    ASSERT_TRUE(StepUntil([&] { return events.contains("pause"); }));
    Frames(5);
    EXPECT_FALSE(video.isPlaying());
}

TEST_F(Video, StopClosesTheMediaAndSaysPaused)
{
    video.PlayVideo(small, true);
    ASSERT_TRUE(Playing());
    Record();
    video.Stop();
    // Checked with no step in between: Stop raises the event before it returns. Length and
    // timeline are back to 0 just as promptly.
    EXPECT_EQ(events, QStringList{"pause"});
    EXPECT_EQ(video.length(), 0);
    EXPECT_EQ(video.GetTimelineRange(), (std::pair{0.0, 0.0}));
}

TEST_F(Video, AVideoThatCannotBePlayedHidesTheLoadingPopupAndSaysSo)
{
    Record();
    // Put up beforehand because a failed load has to take it away; otherwise it would stay over
    // the page.
    GameEntry::UIStack->ShowLoadingPop("");
    ASSERT_TRUE(Popup("Loading"));
    video.PlayVideo(backend.HttpAddress() + "/media/none.mp4", true);
    ASSERT_TRUE(StepUntil([] { return !Popup("Loading"); }));
    ASSERT_TRUE(StepUntil([] { return Popup("Toast"); }));
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("The video cannot be played."));
    // A failed load raises none of the four recorded events, so a listener cannot learn of it from
    // them.
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
}

TEST_F(Video, HandlersRunOncePerAddingAndStopWhenRemoved)
{
    int runs = 0;
    // These objects serve only as keys, by which a handler is removed again.
    const QObject first, second;
    video.OnPlayEvent.Add(&first, [&] { ++runs; });
    video.OnPlayEvent.Add(&second, [&] { ++runs; });
    video.PlayVideo(small, true);
    ASSERT_TRUE(StepUntil([&] { return runs == 2; }));
    video.OnPlayEvent.Remove(&first);
    // Paused so that the next PlayVideo is a second start. The first start counts 2, the second
    // adds 1 for the handler left, which makes 3; the extra frames would reveal a late fourth.
    video.PauseVideo();
    ASSERT_TRUE(StepUntil([&] { return !video.isPlaying(); }));
    video.PlayVideo();
    ASSERT_TRUE(StepUntil([&] { return runs == 3; }));
    Frames(5);
    EXPECT_EQ(runs, 3);
}

TEST_F(Video, TheBindersShowThePictureFromTheFirstFrameAndTheControlsFollowThePlayer)
{
    // The items made with new have the page as parent and are deleted with it when the test ends.
    QQuickItem page;
    auto* const surface = new VideoSurface(&page);
    auto* const picture = new QQuickItem(&page);
    AddComponent<AutoAddMediaPlayerToUI>(surface);
    AddComponent<MediaPlayerToUI>(picture);
    auto* const slider = AddComponent<VideoTimeSlider>(&page);
    auto* const play = AddComponent<VideoControlButton>(new QQuickItem(&page));
    auto* const pause = AddComponent<VideoControlButton>(new QQuickItem(&page));
    // A control button is a play button unless told otherwise.
    pause->PlayButton = false;
    Frames();
    EXPECT_FALSE(surface->Shown());
    EXPECT_EQ(picture->opacity(), 0);
    EXPECT_EQ(surface->Player(), video.GetMediaPlayer());
    EXPECT_EQ(slider->value(), 0) << "no media yet";
    EXPECT_TRUE(play->showing());
    EXPECT_FALSE(pause->showing());

    Record();
    video.PlayVideo(small, true);
    ASSERT_TRUE(StepUntil([&] { return surface->Shown() && picture->opacity() == 1 && video.isPlaying(); }))
        << events.join(", ").toStdString();
    ASSERT_TRUE(StepUntil([&] { return slider->value() > 0 && !play->showing() && pause->showing(); }));
    // The slider holds the fraction played, not seconds: 3 s of 15 s gives 0.2.
    EXPECT_NEAR(slider->value(), video.time() / 15, 0.02);

    pause->click();
    ASSERT_TRUE(StepUntil([&] { return play->showing() && !pause->showing(); }));
}

TEST_F(Video, TheProgressBarFollowsTheVideoUnlessHeldAndReportsWhereItWasLetGo)
{
    QQuickItem bar;
    auto* const progress = AddComponent<ProgressBar>(&bar);
    std::vector<float> reported;
    // Only letting go reports a value. The setValue(0.25) below moves the bar as playback would
    // and must not end up in the list.
    progress->OnValueChange.Add(&listener, [&](float value) { reported.push_back(value); });
    progress->setValue(0.25);
    EXPECT_EQ(progress->sliderValue(), 0.25);
    progress->pointerDown();
    progress->setSliderValue(0.75);
    // Stands for the video running on while the bar is held: 0.3 is ignored and the 0.75 of the
    // pointer stays, to be reported once on release.
    progress->setValue(0.3);
    EXPECT_EQ(progress->value(), 0.75) << "held by the pointer";
    EXPECT_TRUE(progress->isDrop());
    progress->pointerUp();
    EXPECT_EQ(reported, std::vector<float>{0.75f});
    EXPECT_FALSE(progress->isDrop());
    progress->setValue(0.4);
    EXPECT_EQ(progress->value(), 0.4);
}

// One row of the table below. Empty options mean that the dropdown keeps its entries, and an empty
// chosen means that no offered resolution has an address.
struct ResolutionCase {
    VideoUrls urls;
    QString stored; ///< Empty: nothing stored.
    // Empty: none asked for, so the stored one or the default decides.
    QString asked;
    QStringList options;
    QString chosen;
};

// Also the fixture of a plain TEST_F below, which has no parameter and must not call GetParam.
class Resolution : public SteppedTraining, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(Resolution, IsTheAskedOrStoredOneWhenItHasAnAddressElseTheBestThatHas)
{
    const ResolutionCase& c = GetParam();
    if (!c.stored.isEmpty())
        VideoManager::SetDefaultVideoResolution(c.stored);
    QObject owner;
    DropdownState dropdown(&owner);
    // Marker entries: whatever still reads "untouched" was not written by VideoManager.
    dropdown.setOptions({"untouched", "untouched"});
    dropdown.SetValueWithoutNotify(1);
    // Skipped for the row with nothing to offer, so there SwitchDropdown alone is checked to leave
    // the entries as they are.
    if (!c.chosen.isEmpty() || !c.options.isEmpty())
        VideoManager::SetVideoDropdownUI(dropdown, c.urls);
    EXPECT_EQ(dropdown.options(), c.options.isEmpty() ? QStringList({"untouched", "untouched"}) : c.options);
    EXPECT_EQ(VideoManager::GetExistsVideoResolution(c.urls, c.asked), c.chosen);
    int chosenSignals = 0;
    // Connected after the dropdown is filled, so it counts the signals of SwitchDropdown alone.
    QObject::connect(&dropdown, &DropdownState::chosen, [&] { ++chosenSignals; });
    EXPECT_EQ(VideoManager::SwitchDropdown(dropdown, c.urls, c.asked), c.chosen);
    EXPECT_EQ(dropdown.SelectedText(), c.chosen.isEmpty() ? "untouched" : c.chosen);
    EXPECT_EQ(chosenSignals, 0) << "the selection is not the user's choice";
}

const VideoUrls only480{.url854 = "a"};
const VideoUrls all{.url3840 = "a", .url1920 = "b", .url1280 = "c", .url854 = "d", .url640 = "e"};
const VideoUrls noneButSmallest{.url640 = "e"};
const VideoUrls highAndLow{.url3840 = "a", .url854 = "d"};

// The asked resolution beats the stored one: 720p stored and 1080p asked gives 1080p. If the
// wanted one has no address the highest wins, not the nearest: 1080p against 4K and 480p gives 4K.
// With nothing stored or asked, 720p is taken where it exists. An address in url640 alone offers
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Resolution,
                         testing::Values(ResolutionCase{only480, "", "", {"480p"}, "480p"},
                                         ResolutionCase{only480, "720p", "", {"480p"}, "480p"},
                                         ResolutionCase{all, "720p", "", {"4K", "1080p", "720p", "480p"}, "720p"},
                                         ResolutionCase{all, "", "", {"4K", "1080p", "720p", "480p"}, "720p"},
                                         ResolutionCase{all, "720p", "1080p", {"4K", "1080p", "720p", "480p"}, "1080p"},
                                         ResolutionCase{highAndLow, "1080p", "", {"4K", "480p"}, "4K"},
                                         ResolutionCase{highAndLow, "", "360p", {"4K", "480p"}, "4K"},
                                         ResolutionCase{noneButSmallest, "", "", {}, ""}));

TEST_F(Resolution, IsRememberedUnderItsSetting)
{
    // Read before anything is stored, so this is the default.
    EXPECT_EQ(VideoManager::GetDefaultVideoResolution(), "720p");
    VideoManager::SetDefaultVideoResolution("1080p");
    EXPECT_EQ(GameEntry::Setting->GetString("DefaultVideoResolution"), "1080p");
    EXPECT_EQ(VideoManager::GetDefaultVideoResolution(), "1080p");
    EXPECT_EQ(VideoManager::GetVideoURL(all, "4K"), "a");
    EXPECT_EQ(VideoManager::GetVideoURL(all, "480p"), "d");
    // The smallest address has no label of its own, and an unknown label gives an empty address.
    EXPECT_EQ(VideoManager::GetVideoURL(all, "640p"), "");
}

} // namespace
