/*
 * Checks the data behind the results pages. Segments from the fixture are turned into
 * D06_OpenData, which sorts their clips into good and bad ones and keeps a list of all. The
 * remaining tests call the functions that turn durations, time stamps and ranks into text.
 */
#include "ResultsFixture.h"
#include "training/results/D06_OpenData.h"
#include "training/results/PlayReplayOver.h"
#include "training/results/PlayReplayVideo.h"

namespace {

std::vector<float> Accuracies(const std::vector<ReplayData>& clips)
{
    std::vector<float> accuracies;
    for (const ReplayData& clip : clips)
        accuracies.push_back(clip.Accuracy);
    return accuracies;
}

TEST(ResultsData, ARunSplitsIntoTheFirstGoodAndBadClipsWithEnoughOfTheSegmentScored)
{
    const struct {
        const char* run;
        std::function<void(Segments&)> segments;
        std::vector<float> good, bad;
    } cases[] = {
        {"60 is not good, 50 is bad, 55 is neither",
         [](Segments& s) { s.Add(60).Add(50).Add(55).Add(60.5f); },
         {60.5f},
         {50}},
        {"half the frames scored is not enough",
         [](Segments& s) { s.Add(90, 5).Add(10, 5).Add(90, 6).Add(10, 6); },
         {90},
         {10}},
        {"a segment without a clip is not shown", [](Segments& s) { s.Add(90, 10, "").Add(10, 10, ""); }, {}, {}},
        {"the first three of each in run order, not the best",
         [](Segments& s) {
             for (const float accuracy : {70, 99, 80, 95, 100, 61, 90, 85, 75, 65})
                 s.Add(accuracy);
             // The 0 is the worst of the four but comes last, so it is left out.
             s.Add(1).Add(40).Add(20).Add(0);
         },
         {70, 99, 80},
         {1, 40, 20}},
    };
    for (const auto& [run, add, good, bad] : cases) {
        SCOPED_TRACE(run);
        Segments segments;
        add(segments);
        const D06_OpenData data(segments.List());
        EXPECT_EQ(Accuracies(data.GoodReplay), good);
        EXPECT_EQ(Accuracies(data.BadReplay), bad);
        // The full list keeps every segment, including those that are neither good nor bad, have
        // too few scored frames or have no clip.
        EXPECT_EQ(data.AllVideo.size(), segments.List().size());
    }
}

TEST(ResultsData, AClipKeepsItsSegmentsEndsAsStampsAndItsFile)
{
    Segments segments;
    segments.Add(20).Add(90);
    const D06_OpenData data(segments.List());
    ASSERT_EQ(data.GoodReplay.size(), 1u);
    // The second segment starts at 5.5 * 1 + 2 = 7.5 s and lasts 5 s. The last group of a stamp is
    // milliseconds.
    EXPECT_EQ(data.GoodReplay[0].StartTime, "00:00:07:500");
    EXPECT_EQ(data.GoodReplay[0].EndTime, "00:00:12:500");
    EXPECT_EQ(data.GoodReplay[0].RecordVideoPath, segments.List()[1]->RecordVideoPath);
    EXPECT_EQ(data.BadReplay[0].StartTime, "00:00:02:000");
}

TEST(ResultsData, TimesRead)
{
    EXPECT_EQ(PlayReplayOver::DurationString(0), "00:00:00");
    // Parts of a second are dropped, not rounded: 605.9 counts as 605, which is 10 minutes and 5
    // seconds.
    EXPECT_EQ(PlayReplayOver::DurationString(605.9f), "00:10:05");
    EXPECT_EQ(PlayReplayOver::DurationString(3 * 3600 + 62), "03:01:02");

    EXPECT_EQ(PlayReplayVideo::TimeSpanString("00:00:07:000"), "00:00:07");
    // The fraction has seven digits, so 500 ms reads 5000000 and 4 ms reads 0040000. It is left
    // out when it is zero, and an unreadable stamp gives zero time.
    EXPECT_EQ(PlayReplayVideo::TimeSpanString("00:00:07:500"), "00:00:07.5000000");
    EXPECT_EQ(PlayReplayVideo::TimeSpanString("01:02:03:004"), "01:02:03.0040000");
    EXPECT_EQ(PlayReplayVideo::TimeSpanString("not a stamp"), "00:00:00");
}

TEST(ResultsData, ARankUpToAHundredShowsAsReceivedAndAnyOtherAsNoRanking)
{
    // Fetched through the same lookup as the app's texts, so the comparison does not depend on the
    // language.
    const QString none = GameEntry::GetLocalText("No ranking");
    EXPECT_EQ(PlayReplayOver::RankString("100"), "100");
    EXPECT_EQ(PlayReplayOver::RankString("7"), "7");
    EXPECT_EQ(PlayReplayOver::RankString("101"), none);
    EXPECT_EQ(PlayReplayOver::RankString("seventh"), none) << "a rank that is no number";
    EXPECT_EQ(PlayReplayOver::RankString("7.5"), none);
    EXPECT_EQ(PlayReplayOver::RankString(""), std::nullopt) << "the rank text stays as it is";
}

} // namespace
