#pragma once

#include "D06_HeartData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <array>

// The formulas behind the calories and the heart-rate zones.
namespace Korvato::EngineUtils {

/// Beats per minute.
float MaxHeartRate(float age);
/// Millilitres of oxygen per kilogram and minute.
float VO2Max(bool isMan, float age);
/// Kilocalories burnt in `minutes` at heart rate `heartRate` by a person of `weight` kilograms.
float Cal(bool isMan, float age, float weight, float heartRate, float minutes);

} // namespace Korvato::EngineUtils

namespace Korvato::MatchEngine {

/// A video's calories spread evenly over its length; 0 when any of the three is 0.
float Calorie(float second, float intensityRate, float videoDurations);

} // namespace Korvato::MatchEngine

/// The belt's heart rate as a live text.
class MotionData : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The field BlueTooth, in the lower case that layouts need.
    OBSERVABLE(QString, blueTooth, setBlueTooth, "0")

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;
};

/// Samples the belt's heart rate once a second while a run plays, and adds up the run's calories.
class HearCalculation : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// Heart-rate zones 1 to 5 as indices 0 to 4.
    static constexpr int ZoneCount = 5;

    /// One frame's calories: by the heart rate while the belt's average is not 0, otherwise by the video's own value.
    void Calculation(float duration, float intensityRate, float videoDuration);
    void ClearData();

    float GetCal() const;
    int GetHeartAvg() const;
    float AvgHeart() const;
    float MaxHeart() const;
    float HeartPercentage(float heart) const;
    float AvgHeartPercentage() const;
    float MaxHeartPercentage() const;
    float LastHeartPercentage() const;
    std::vector<float> HeartRateCurve() const;
    std::array<float, ZoneCount> ExerciseIntensityDetection() const;
    static int ExerciseIntensityZoneWhereHeartRatePercentage(float percentage);
    int AverageExerciseIntensityRange() const;
    float GetDuration() const { return float(hearts.size()); }
    float HaveHeart(float duration) const;
    static float NotHaveHeart(float duration, float intensityRate, float videoDuration);

    /// The summary of the samples so far.
    D06_HeartData Summary() const;

    /// Sampling runs only while this is set.
    bool IsStarted = false;
    std::vector<int> hearts;
    int heartSum = 0;
    float _totalCal = 0;

    /// Where the samples come from; the scene's belt unless a test sets another.
    std::function<int()> heartRate;
    /// The user's age, sex (true: a man) and weight in grams; the stored profile unless a test sets others.
    std::function<int()> age;
    std::function<bool()> isMan;
    std::function<int()> weightGrams;

protected:
    void Update() override;

private:
    int Age() const;
    float _time = 0;
};
