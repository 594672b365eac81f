/*
 * Turns heart-rate samples into calories, zone minutes and the summary of a run. While IsStarted
 * is set, Update appends about one sample a second to hearts and keeps heartSum in step; averages,
 * percentages, zones and curve are worked out afresh from these on every call. Calculation is
 * called from outside with a stretch of time and adds its calories to _totalCal, which GetCal
 * reads. Clearing IsStarted stops the sampling but keeps the samples; ClearData drops them
 * together with the calories.
 */
#include "HearCalculation.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"

#include <algorithm>
#include <cmath>

namespace Korvato::EngineUtils {

float MaxHeartRate(float age)
{
    // At age 40 this is 210 - 30 = 180 beats.
    return 210 - 0.75f * age;
}

float VO2Max(bool isMan, float age)
{
    return isMan ? 54.95f - 0.256f * age : 48.625f - 0.231f * age;
}

float Cal(bool isMan, float age, float weight, float heartRate, float minutes)
{
    // Energy expenditure from heart rate, sex, age, weight and VO2max, in kJ a minute (Keytel et al., 2005).
    const float vo2 = VO2Max(isMan, age);
    // The result is negative at low rates: a man of 40 with 70 kg at 60 beats comes to about -1.3,
    // which HaveHeart raises to 0.
    const float energy = isMan ? -95.7735f + 0.634f * heartRate + 0.404f * vo2 + 0.394f * weight + 0.271f * age
                               : -59.3954f + 0.45f * heartRate + 0.38f * vo2 + 0.103f * weight + 0.274f * age;
    // Divides by 4.184 kJ to the kilocalorie. The same man at 150 beats spends about 55.8 kJ, so
    // about 13.3 kcal, a minute.
    return energy / 4.184f * minutes;
}

} // namespace Korvato::EngineUtils

namespace Korvato::MatchEngine {

float Calorie(float second, float intensityRate, float videoDurations)
{
    // A length of 0 must not reach the division below.
    if (second == 0 || intensityRate == 0 || videoDurations == 0)
        return 0;
    // intensityRate is the value of the whole video: 300 over 600 s gives 0.01 for a frame of 0.02
    // s.
    return second / videoDurations * intensityRate;
}

} // namespace Korvato::MatchEngine

using namespace Korvato;

void MotionData::Update()
{
    const BluetoothComponent* belt = GameEntry::BlueTooth.get();
    setBlueTooth(QString::number(belt ? belt->GetHeartRate() : 0));
}

void HearCalculation::Update()
{
    if (!IsStarted)
        return;
    _time += Time::Delta();
    if (_time <= 1)
        return;
    // The excess is dropped, so that a sample comes every second and up to a frame.
    _time = 0;
    int rate = 0;
    if (heartRate)
        rate = heartRate();
    else if (BluetoothComponent* belt = GameEntry::BlueTooth.get())
        rate = belt->GetHeartRate();
    // One entry stands for one second, which GetDuration, the zone minutes and the curve count on.
    // A rate of 0 is stored too, so time goes on without a belt.
    hearts.push_back(rate);
    heartSum += rate;
}

void HearCalculation::Calculation(float duration, float intensityRate, float videoDuration)
{
    // The average is also 0 before the first sample, so a run begins on the video's own value.
    if (AvgHeart() != 0)
        _totalCal += HaveHeart(duration);
    else
        _totalCal += NotHaveHeart(duration, intensityRate, videoDuration);
}

void HearCalculation::ClearData()
{
    hearts.clear();
    heartSum = 0;
    _totalCal = 0;
}

float HearCalculation::GetCal() const
{
    // Rounds up for reading only: 12.1 is given as 13, while _totalCal keeps its fraction.
    return std::ceil(_totalCal);
}

int HearCalculation::GetHeartAvg() const
{
    // Whole division drops the fraction: samples of 100 and 101 average 100.
    return hearts.empty() ? 0 : heartSum / int(hearts.size());
}

float HearCalculation::AvgHeart() const
{
    return float(GetHeartAvg());
}

float HearCalculation::MaxHeart() const
{
    return hearts.empty() ? 0 : float(*std::ranges::max_element(hearts));
}

int HearCalculation::Age() const
{
    if (age)
        return age();
    const UserDataConfigComponent* user = GameEntry::UserData.get();
    return user ? user->GetAge() : 0;
}

float HearCalculation::HeartPercentage(float heart) const
{
    // A rate above the maximum counts as 1: 200 beats at age 40 would be 1.11.
    return std::clamp(heart / EngineUtils::MaxHeartRate(float(Age())), 0.f, 1.f);
}

float HearCalculation::AvgHeartPercentage() const
{
    return hearts.empty() ? 0 : HeartPercentage(float(GetHeartAvg()));
}

float HearCalculation::MaxHeartPercentage() const
{
    return hearts.empty() ? 0 : HeartPercentage(MaxHeart());
}

float HearCalculation::LastHeartPercentage() const
{
    return hearts.empty() ? 0 : HeartPercentage(float(hearts.back()));
}

std::vector<float> HearCalculation::HeartRateCurve() const
{
    std::vector<float> curve;
    // Takes samples 0, 10, 20 and so on, so 25 samples give three points.
    for (std::size_t i = 0; i < hearts.size(); i += 10)
        curve.push_back(float(hearts[i]));
    return curve;
}

int HearCalculation::ExerciseIntensityZoneWhereHeartRatePercentage(float percentage)
{
    const float p = std::clamp(percentage, 0.f, 1.f);
    // A rate at or above the maximum is the hardest zone.
    if (p >= 0.91f)
        return 4;
    // The bounds are tested from the top down, so no test needs an upper one. 150 beats at age 40
    // is 150 / 180 = 0.833, which gives index 3, zone 4.
    if (p >= 0.83f)
        return 3;
    if (p >= 0.70f)
        return 2;
    if (p >= 0.60f)
        return 1;
    // Whatever lies below 0.60 counts in the first zone, a rate of 0 included.
    return 0;
}

std::array<float, HearCalculation::ZoneCount> HearCalculation::ExerciseIntensityDetection() const
{
    std::array<int, ZoneCount> counts{};
    for (const int heart : hearts)
        ++counts[std::size_t(ExerciseIntensityZoneWhereHeartRatePercentage(HeartPercentage(float(heart))))];
    std::array<float, ZoneCount> minutes{};
    // Samples are seconds, so 90 of them in a zone make 1.5 minutes.
    std::ranges::transform(counts, minutes.begin(), [](int count) { return float(count) / 60; });
    return minutes;
}

int HearCalculation::AverageExerciseIntensityRange() const
{
    return ExerciseIntensityZoneWhereHeartRatePercentage(AvgHeartPercentage());
}

float HearCalculation::HaveHeart(float duration) const
{
    bool man = false;
    int grams = 0;
    // Both functions must be set to replace the profile; with one alone, sex and weight both come
    // from the stored user.
    if (isMan && weightGrams) {
        man = isMan();
        grams = weightGrams();
    } else if (const UserDataConfigComponent* user = GameEntry::UserData.get()) {
        man = user->GetSex().value == 0;
        grams = user->GetWeight();
    }
    // Uses the latest sample and not the average, so the calories follow the effort of the moment.
    const float rate = hearts.empty() ? 0 : float(hearts.back());
    const float energy = EngineUtils::Cal(man, float(Age()), float(grams / 1000), rate, duration / 60);
    return std::max(energy, 0.f);
}

float HearCalculation::NotHaveHeart(float duration, float intensityRate, float videoDuration)
{
    return std::max(MatchEngine::Calorie(duration, intensityRate, videoDuration), 0.f);
}

D06_HeartData HearCalculation::Summary() const
{
    D06_HeartData data;
    data.AvgHeartRatePercentage = AvgHeartPercentage();
    data.MaxHeartRatePercentage = MaxHeartPercentage();
    data.MaxHeartRate = MaxHeart();
    data.AvgHeartRate = AvgHeart();
    data.ExerciseHeartRateCurve = HeartRateCurve();
    const auto zones = ExerciseIntensityDetection();
    data.ExerciseIntensityInterval1 = zones[0];
    data.ExerciseIntensityInterval2 = zones[1];
    data.ExerciseIntensityInterval3 = zones[2];
    data.ExerciseIntensityInterval4 = zones[3];
    data.ExerciseIntensityInterval5 = zones[4];
    return data;
}
