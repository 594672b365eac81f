/*
 * Pins the numeric contract of pose scoring, from two lists of bone angles to scores, matches and
 * totals. Each test builds poses with one angle for ten bones, so an expected value depends on a
 * single difference in degrees. The later tests build on the same scores: matching compares them
 * with a threshold, and a segment's total averages them before weighting.
 */
#include "motion/scoring/MatchEngine.h"
#include "motion/model/CatchEngine.h"
#include "motion/model/SSIData.h"
#include "platform/engine/Log.h"
#include "tests/support/Testing.h"

using namespace Korvato;
using namespace Korvato::MatchEngine;

namespace {

BoneAngles AllAt(float degrees)
{
    return BoneAngles(10, BoneAngle{{}, degrees, 0.5f});
}

TEST(MatchEngine, ScoresFallInBands)
{
    // Each row is user angle, reference angle, score. The score drops sharply at band edges: 10.9
    // degrees off gives 0.94, 11 gives 0.70. Differences go the short way round, so 350 to 10 is
    // 20 degrees. An angle of 0 means undefined: in the reference it scores 0.5, in the user alone
    // 0.
    const std::tuple<float, float, float> cases[] = {
        {90, 90, 1},      {100.9f, 90, 0.94f}, {101, 90, 0.70f}, {350, 10, 0.67f}, {119, 90, 0.63f}, {120, 90, 0.62f},
        {121, 90, 0.41f}, {45, 90, 0.38f},     {140, 90, 0.36f}, {141, 90, 0.18f}, {160, 90, 0.15f}, {161, 90, 0},
        {360, 1, 0.99f},  {0, 0, 0.5f},        {45, 0, 0.5f},    {0, 45, 0},
    };
    for (const auto& [user, reference, score] : cases)
        EXPECT_EQ(AngleScore(AllAt(user), AllAt(reference)).scores[9].Score, score) << user << " to " << reference;

    // The source score has no bands: 1 - 45/180 = 0.75.
    EXPECT_EQ(AngleScoreSource(AllAt(45), AllAt(90)).scores[0].Score, 0.75f);
    EXPECT_EQ(AngleScoreSource(AllAt(180), AllAt(90)).scores[0].Score, 0.5f);
    EXPECT_THROW(AbsAngle(BoneAngles(9), AllAt(90)), Error);

    // A reference frame whose list of bones came short: the bones it lacks are undefined, not perfect.
    const BoneAngles all = AllAt(45);
    const AnglesScore partial = AngleScore(all, BoneAngles(all.begin(), all.begin() + 4));
    EXPECT_EQ(partial.scores[3].Score, 1);
    EXPECT_EQ(partial.scores[4].Score, 0.5f);
    EXPECT_EQ(AngleScore(AllAt(45), BoneAngles()).scores[9].Score, 0.5f);
}

TEST(MatchEngine, MatchesOnlyTheSelectedBones)
{
    BoneAngles user = AllAt(119);
    EXPECT_TRUE(AnglesMatch(AngleScore(user, AllAt(90)), 0.63f, EBones::FullBody));

    user[6].Angle = 120;
    const AnglesScore score = AngleScore(user, AllAt(90));
    EXPECT_FALSE(AnglesMatch(score, 0.63f, true));
    EXPECT_TRUE(AnglesMatch(score, 0.63f, false));
    EXPECT_FALSE(AnglesMatch(score, 0.63f, EBones::Head | EBones::LeftBigLeg));
    EXPECT_TRUE(AnglesMatch(score, 0.63f, EBones::RightBigLeg));
    EXPECT_FALSE(AnglesMatch(score, 0, EBones::None));
    // Takes angles, not scores, and fits the scale without bands: 1 - 30/180 = 0.833 passes where
    // the banded 0.62 would not.
    EXPECT_TRUE(AnglesMatch(user, AllAt(90), 0.83f, true));
}

TEST(MatchEngine, WeighsASegmentByTheRankOfItsRatios)
{
    using Rates = std::vector<std::pair<int, float>>;
    EXPECT_EQ(GetPartScoreRateK({0.1f, 0.3f, 0.2f}, true), (Rates{{1, 0.19f}, {2, 0.17f}, {0, 0.15f}}));
    // Ascending order this time; equal ratios keep their index order, so 0 comes before 2.
    EXPECT_EQ(GetPartScoreRateK({0.3f, 0.1f, 0.3f}, false), (Rates{{1, 0.19f}, {0, 0.17f}, {2, 0.15f}}));

    const auto pose = [](const char* stamp, float degrees) {
        return std::make_shared<PhotoSSIData>(PhotoSSIData{stamp, AllAt(degrees)});
    };
    const SSIData recording{{{"a", {AllAt(90)}}, {"b", {AllAt(90)}}}};
    const BreakPointData breakpoints{{{.blockMode = 1}}};
    const std::vector poses{pose("a", 100), pose("b", 120), pose("unknown", 270)};
    // 10 and 30 degrees off score 0.94 and 0.62, averaging 0.78. The pose with a stamp the
    // recording lacks is left out of the average.
    EXPECT_FLOAT_EQ(BodyTotalAngleScore(poses, recording, {1, 2}, breakpoints, 0), 0.78f * (0.19f + 0.17f));
    EXPECT_EQ(BodyTotalAngleScore(std::span(poses).last(1), recording, {1, 2}, breakpoints, 0), 0);
}

TEST(MatchEngine, AveragesScoresAndReliability)
{
    AnglesScore score(2);
    score.scores = {{0.5f, 1}, {1, 1}};
    EXPECT_EQ(score.ToString(), "AnglesScore---AvgScore:75\n0.5\n1");
    EXPECT_FALSE(AngleTotalScore({}));

    const std::vector poses{CatchEngine::GetPhotoSSI(KeyPoints(20, KeyPoint{{}, 1}), "a"),
                            CatchEngine::GetNonePhotoSSI("b")};
    EXPECT_EQ(BodyTotalReliability(poses, false), 50);
    EXPECT_EQ(BodyTotalReliability({}, true), 0);
}

} // namespace
