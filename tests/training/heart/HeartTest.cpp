/*
 * Checks what is worked out from heart rate samples: averages, shares of the maximum for an age,
 * intensity zones, minutes per zone and calories. The plain tests fill a calculation by hand,
 * without a scene, so the expected figures can be followed from the listed samples. The last tests
 * run in the stepped application, where the component takes its own samples as time advances and
 * the tests look at the list and sum it leaves.
 */
#include "account/results/AnalysisForms.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedTraining.h"
#include "training/heart/HearCalculation.h"

using namespace Korvato;

namespace {

// Fills the list and the running sum together, since the two have to match: {100, -1} leaves two
// samples and a sum of 99.
std::unique_ptr<HearCalculation> Sampled(std::vector<int> samples, int age = 40)
{
    auto heart = std::make_unique<HearCalculation>();
    heart->age = [age] { return age; };
    heart->isMan = [] { return true; };
    heart->weightGrams = [] { return 70'500; };
    for (const int sample : samples) {
        heart->hearts.push_back(sample);
        heart->heartSum += sample;
    }
    return heart;
}

} // namespace

TEST(Heart, AveragesAndSharesOfTheMaximum)
{
    // Whole-number division drops the rest: 201 / 2 gives 100, and 99 / 2 below gives 49, because
    // a reading of -1 still counts as a sample.
    EXPECT_EQ(Sampled({100, 101})->GetHeartAvg(), 100);
    EXPECT_EQ(Sampled({100, 101})->AvgHeart(), 100);
    EXPECT_EQ(Sampled({100, -1})->heartSum, 99);
    EXPECT_EQ(Sampled({100, -1})->GetHeartAvg(), 49);
    EXPECT_EQ(Sampled({})->GetHeartAvg(), 0);
    EXPECT_EQ(Sampled({})->MaxHeartPercentage(), 0);
    EXPECT_EQ(EngineUtils::MaxHeartRate(40), 180);

    // Age 40: a maximum of 180 beats a minute.
    const std::pair<int, int> zones[] = {{180, 4}, {200, 4}, {179, 4}, {117, 1}, {90, 0}, {126, 2}, {150, 3}, {-1, 0}};
    const auto heart = Sampled({});
    for (const auto& [rate, zone] : zones)
        EXPECT_EQ(HearCalculation::ExerciseIntensityZoneWhereHeartRatePercentage(heart->HeartPercentage(float(rate))),
                  zone)
            << rate;

    const auto run = Sampled({90, 200, 150});
    EXPECT_EQ(run->MaxHeart(), 200);
    // 200 / 180 would be 1.11, so the share is capped at 1. The average is cut to 146 (440 / 3)
    // before it is divided by 180.
    EXPECT_EQ(run->MaxHeartPercentage(), 1);
    EXPECT_FLOAT_EQ(run->AvgHeartPercentage(), 146.f / 180);
    EXPECT_FLOAT_EQ(run->LastHeartPercentage(), 150.f / 180);
    EXPECT_EQ(run->AverageExerciseIntensityRange(), 2);
}

TEST(Heart, CurveAndZoneMinutes)
{
    std::vector<int> samples(125, 130); // 130 / 180 = 0.72: zone 3
    for (std::size_t i = 90; i < samples.size(); ++i)
        samples[i] = 60; // zone 1
    const auto heart = Sampled(samples);
    EXPECT_EQ(heart->HeartRateCurve().size(), 13u);
    EXPECT_EQ(heart->HeartRateCurve()[12], 60);
    const auto minutes = heart->ExerciseIntensityDetection();
    // Each sample counts as a second, so 90 of them make 1.5 minutes. The indices start at 0,
    // which puts zone 3 at index 2.
    EXPECT_FLOAT_EQ(minutes[2], 1.5f);
    EXPECT_FLOAT_EQ(minutes[0], 35.f / 60);
    EXPECT_EQ(heart->GetDuration(), 125);

    const D06_HeartData summary = heart->Summary();
    EXPECT_FLOAT_EQ(summary.ExerciseIntensityInterval3, 1.5f);
    EXPECT_EQ(summary.MaxHeartRate, 130);
    EXPECT_EQ(summary.AvgHeartRate, (90 * 130 + 35 * 60) / 125);
}

TEST(Heart, CaloriesByHeartRateOrByTheVideo)
{
    // A man of 30 and 70 kg at 120 beats for a minute: VO2max 47.27, 35.11 kJ a minute, 8.39 kcal.
    EXPECT_NEAR(EngineUtils::VO2Max(true, 30), 47.27, 0.005);
    EXPECT_NEAR(EngineUtils::Cal(true, 30, 70, 120, 1), 8.39, 0.005);
    EXPECT_NEAR(EngineUtils::VO2Max(false, 30), 41.695, 0.005);
    // A last argument of 0 gives 0 instead of a division by zero; otherwise 1 * 60 / 600 = 0.1.
    EXPECT_EQ(MatchEngine::Calorie(1, 60, 0), 0);
    EXPECT_FLOAT_EQ(MatchEngine::Calorie(1, 60, 600), 0.1f);

    auto video = Sampled({});
    for (int frame = 0; frame < 600; ++frame)
        video->Calculation(1, 60, 600);
    EXPECT_NEAR(video->_totalCal, 60, 1e-3);
    video->_totalCal = 0.2f;
    // A small total shows as 1 rather than being cut to 0, while a total of 0 stays 0.
    EXPECT_EQ(video->GetCal(), 1);
    video->_totalCal = 0;
    EXPECT_EQ(video->GetCal(), 0);

    // With a belt: the newest rate and whole kilograms (70.5 kg counts as 70).
    auto belt = Sampled({120}, 30);
    belt->Calculation(60, 60, 600);
    EXPECT_NEAR(belt->_totalCal, 8.39, 0.005);
    // A bad reading while the average is not 0 adds nothing.
    auto bad = Sampled({120, -1}, 30);
    // The average is 119 / 2 = 59, but the newest rate is -1. The video's share, 60 * 60 / 600 =
    // 6, is not added in its place either.
    bad->Calculation(60, 60, 600);
    EXPECT_EQ(bad->_totalCal, 0);

    bad->ClearData();
    EXPECT_TRUE(bad->hearts.empty());
    EXPECT_EQ(bad->heartSum, 0);
}

class HeartSampling : public SteppedTraining {};

TEST_F(HeartSampling, TheRunAnalysisOfTheMePagesTakesTheMaximumForTheAgeFromHere)
{
    ASSERT_TRUE(F02_4_2_ExerciseIntensityAnalysis::MaxHeartRate);
    EXPECT_EQ(F02_4_2_ExerciseIntensityAnalysis::MaxHeartRate(40), 180);
}

TEST_F(HeartSampling, ASampleASecondWhileStartedAndNoneOtherwise)
{
    LoadSceneWith(R"(Item { objectName: "Heart"; HearCalculation {} })");
    auto* const heart = GetComponent<HearCalculation>(FindObject("Heart"));
    ASSERT_TRUE(heart);
    int rate = 120;
    // Captured by reference, so that the change to -1 further down reaches the component.
    heart->heartRate = [&rate] { return rate; };
    Advance(3);
    EXPECT_TRUE(heart->hearts.empty()) << "not started";

    heart->IsStarted = true;
    // A sample once more than a second has passed; the excess is dropped, so a second and up to a frame apart.
    Advance(0.98f);
    EXPECT_TRUE(heart->hearts.empty());
    Advance(0.1f);
    EXPECT_EQ(heart->hearts, std::vector<int>{120});
    rate = -1;
    Advance(5.1f);
    EXPECT_EQ(heart->hearts.size(), 6u);
    // Bad readings are stored too: five of them take 5 off the sum.
    EXPECT_EQ(heart->heartSum, 120 - 5);
    heart->IsStarted = false;
    Advance(2);
    EXPECT_EQ(heart->hearts.size(), 6u);
}
