/*
 * Holds what comes back after a session: the rank reached, the settlement, and the accuracy and
 * heart-rate logs behind the charts. Common fields sit in small base records, which are inherited
 * in some places and held as members in others. That choice shapes the described layout: an
 * inherited record's fields belong to the record itself, while a member adds a level of its own.
 * Many numbers and flags are texts and need converting before any arithmetic.
 */
#pragma once

#include "ResponseData.h"

struct SaveLogRankData {
    QString newRankRecord;
    QString rank;
    // Compare with "1" and not with empty, since another text can stand here without meaning a
    // record.
    QString newScoreRecord; ///< "1": the user's new best for the video.
    QString videoPlayUuid;
};
BOOST_DESCRIBE_STRUCT(SaveLogRankData, (), (newRankRecord, rank, newScoreRecord, videoPlayUuid))

struct SaveLogData : ResponsePageData {
    SaveLogRankData data;
};
BOOST_DESCRIBE_STRUCT(SaveLogData, (ResponsePageData), (data))

struct SelectSettlementData {
    QString totalScore;
    QString rank;
    QString isComplete;
    QString accuracyScore;
    QString calorieVideo;
    QString amountExercise;
    QString courseUuid;
    QString playCount;
    QString courseName;
    // The one numeric field of this record; the scores, calories and counts beside it are texts.
    qint64 playTime = 0; ///< Seconds.
};
BOOST_DESCRIBE_STRUCT(SelectSettlementData, (),
                      (totalScore, rank, isComplete, accuracyScore, calorieVideo, amountExercise, courseUuid, playCount,
                       courseName, playTime))

struct SelectSettlement : ResponsePageData {
    SelectSettlementData data;
};
BOOST_DESCRIBE_STRUCT(SelectSettlement, (ResponsePageData), (data))

/// The values of the five heart-rate zones.
struct ScorePiecewiseMap {
    // SelectExerciseIntensityData inherits these five fields, while selectHistoricalDataData holds
    // them in a member, so renaming one affects both replies.
    QString exerciseStage1;
    QString exerciseStage2;
    QString exerciseStage3;
    QString exerciseStage4;
    QString exerciseStage5;
};
BOOST_DESCRIBE_STRUCT(ScorePiecewiseMap, (),
                      (exerciseStage1, exerciseStage2, exerciseStage3, exerciseStage4, exerciseStage5))

/// What the three accuracy logs share.
struct AccuracyLog {
    qint64 pkId = 0;
    QString createdBy;
    QString createdTime;
    QString updatedBy;
    QString updatedTime;
    QString validity;
    QString uuid;
    QString userUuid;
    // The JSON is text inside a string field, so it needs a parse of its own, and the empty case
    // has to be handled before that parse.
    QString info; ///< Chart points: a JSON object of texts, or empty.
};
BOOST_DESCRIBE_STRUCT(AccuracyLog, (),
                      (pkId, createdBy, createdTime, updatedBy, updatedTime, validity, uuid, userUuid, info))

struct AccuracyVideoLog : AccuracyLog {
    // Names one playing of a video, where AccuracyUserLog has a videoUuid instead; the two
    // identifiers are not interchangeable.
    QString videoPlayUuid;
};
BOOST_DESCRIBE_STRUCT(AccuracyVideoLog, (AccuracyLog), (videoPlayUuid))

using AccuracyUserVideoLog = AccuracyVideoLog;

struct AccuracyUserLog : AccuracyLog {
    QString videoUuid;
};
BOOST_DESCRIBE_STRUCT(AccuracyUserLog, (AccuracyLog), (videoUuid))

struct HeartPointLog {
    // Kept in a base of its own because it is used both alone, as in SelectExerciseIntensityData,
    // and extended by the two records below.
    QString heartNumMap; ///< Chart points: a JSON object of texts, or empty.
};
BOOST_DESCRIBE_STRUCT(HeartPointLog, (), (heartNumMap))

struct HeartVideoPointLog : HeartPointLog {
    qint64 heartId = 0;
    QString videoPlayUuid;
    int intervalSec = 0;
    QString validity;
    QString videoUuid;
};
BOOST_DESCRIBE_STRUCT(HeartVideoPointLog, (HeartPointLog), (heartId, videoPlayUuid, intervalSec, validity, videoUuid))

struct TkorvatoHeartUserPointLog : HeartPointLog {
    // The fields shared with HeartVideoPointLog are repeated here and not moved to the base, which
    // is also used without them. This record adds the user and has no intervalSec.
    qint64 heartId = 0;
    QString videoPlayUuid;
    QString validity;
    QString videoUuid;
    QString userUuid;
};
BOOST_DESCRIBE_STRUCT(TkorvatoHeartUserPointLog, (HeartPointLog),
                      (heartId, videoPlayUuid, validity, videoUuid, userUuid))

struct selectHistoricalDataData {
    ScorePiecewiseMap scorePiecewiseMap;
    AccuracyVideoLog accuracyVideoLog;
    // AccuracyUserVideoLog is an alias, so this member has the same type as the one above. The
    // compiler will not notice if the two are swapped; only the member names keep them apart.
    AccuracyUserVideoLog accuracyUserVideoLog;
    AccuracyUserLog accuracyUserLog;
    int calorieScore1 = 0;
    int calorieScore2 = 0;
    int calorieScore3 = 0;
    // The three heart logs are distinct types over one base, so code that needs only the chart
    // points can take any of them as a HeartPointLog.
    HeartPointLog heartPointLog;
    HeartVideoPointLog heartVideoPointLog;
    TkorvatoHeartUserPointLog tkorvatoHeartUserPointLog;
};
// The members are found by these names, so a field added to the struct has to be added here too.
BOOST_DESCRIBE_STRUCT(selectHistoricalDataData, (),
                      (scorePiecewiseMap, accuracyVideoLog, accuracyUserVideoLog, accuracyUserLog, calorieScore1,
                       calorieScore2, calorieScore3, heartPointLog, heartVideoPointLog, tkorvatoHeartUserPointLog))

struct selectHistoricalData : ResponseData {
    selectHistoricalDataData data;
};
BOOST_DESCRIBE_STRUCT(selectHistoricalData, (ResponseData), (data))

struct SelectExerciseIntensityData : ScorePiecewiseMap {
    QString videoPlayUuid;
    QString exerciseStartTime;
    QString exerciseStopTime;
    QString exerciseCal;
    // Test for both forms before drawing heart data: converting the text to a number gives 0 for
    // either, while a test for emptiness alone misses "0".
    QString exerciseAverage; ///< "0" or empty: the session has no heart data.
    QString exerciseMax;
    HeartPointLog heartPointLog;
};
BOOST_DESCRIBE_STRUCT(SelectExerciseIntensityData, (ScorePiecewiseMap),
                      (videoPlayUuid, exerciseStartTime, exerciseStopTime, exerciseCal, exerciseAverage, exerciseMax,
                       heartPointLog))

struct SelectExerciseIntensity : ResponsePageData {
    SelectExerciseIntensityData data;
};
BOOST_DESCRIBE_STRUCT(SelectExerciseIntensity, (ResponsePageData), (data))
