#pragma once

#include <QString>

#include <boost/describe.hpp>

/// What is uploaded of one finished course video. The scores are 0 except in motion sensing.
struct TKorvatoUserVideoPlayLog {
    QString videoUuid;
    QString courseUuid;
    QString playStyle; ///< "0" cinema, "1" motion sensing, "2" AR coach.
    int playTime = 0;  ///< Seconds.
    QString deviceCode;
    int calorieScore = 0;
    int difficultyScore = 0;
    int accuracyScore = 0;
    int calorieVideo = 0;
    int calorieDevice = 0;
    int totalScore = 0;
    QString isComplete;
    QString amountExercise; ///< 0 to 1, with at most two decimals.
    QString accuracyMap;    ///< A JSON object of each segment's accuracy.
};
// In the order in which the fields are sent.
BOOST_DESCRIBE_STRUCT(TKorvatoUserVideoPlayLog, (),
                      (accuracyScore, calorieDevice, calorieScore, calorieVideo, courseUuid, deviceCode,
                       difficultyScore, isComplete, playStyle, playTime, totalScore, videoUuid, amountExercise,
                       accuracyMap))
