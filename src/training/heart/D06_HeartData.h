#pragma once

#include <boost/describe.hpp>

#include <vector>

/// The heart summary of one finished video, which the results page shows and uploads.
struct D06_HeartData {
    float ExerciseIntensityInterval1 = 0; ///< Minutes in heart-rate zone 1, and so on to zone 5.
    float ExerciseIntensityInterval2 = 0;
    float ExerciseIntensityInterval3 = 0;
    float ExerciseIntensityInterval4 = 0;
    float ExerciseIntensityInterval5 = 0;
    std::vector<float> ExerciseHeartRateCurve; ///< One rate every 10 s.
    float MaxHeartRatePercentage = 0;          ///< Of the maximum heart rate, 0 to 1.
    float AvgHeartRatePercentage = 0;
    float MaxHeartRate = 0;
    float AvgHeartRate = 0;
};
BOOST_DESCRIBE_STRUCT(D06_HeartData, (),
                      (ExerciseIntensityInterval1, ExerciseIntensityInterval2, ExerciseIntensityInterval3,
                       ExerciseIntensityInterval4, ExerciseIntensityInterval5, ExerciseHeartRateCurve,
                       MaxHeartRatePercentage, AvgHeartRatePercentage, MaxHeartRate, AvgHeartRate))
