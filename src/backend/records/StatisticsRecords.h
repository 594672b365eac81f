/*
 * Holds the user's play log, calorie chart, sports totals and ranking as replies around plain
 * payload records. Most fields stay as they arrive; the chart points are the exception, since the
 * app completes them afterwards.
 */
#pragma once

#include "ResponseData.h"

#include <QDateTime>

struct LogListItem {
    QString videoName;
    int playTime = 0;
    QString calorieVideo;
    QString createdTime;
    // Use it to ask for the records of that one session, not as the identifier of the video.
    QString uuid;      ///< The session's videoPlayUuid.
    QString playStyle; ///< "0" cinema, "1" motion sensing, "2" AR coach.
};
BOOST_DESCRIBE_STRUCT(LogListItem, (), (videoName, playTime, calorieVideo, createdTime, uuid, playStyle))

struct SelectUserPlayLogData {
    int completeNum = 0;
    int totalCalorie = 0;
    QList<LogListItem> logList;
    int cumulativeNum = 0;
    int playTime = 0;
};
BOOST_DESCRIBE_STRUCT(SelectUserPlayLogData, (), (completeNum, totalCalorie, logList, cumulativeNum, playTime))

struct SelectUserPlayLog : ResponsePageData {
    SelectUserPlayLogData data;
};
BOOST_DESCRIBE_STRUCT(SelectUserPlayLog, (ResponsePageData), (data))

/// One point of the calorie chart. The app works out the period's times from its key.
struct RowsItem {
    int totalCalorie = 0;
    // Work out the times before writing the label, and do it once. The week key "20211" becomes
    // "12-28/01-03", which GetWeekStartTime refuses as a key.
    QString createdTime; ///< The period's key as it arrives, and its label afterwards.
    // Both times are invalid QDateTime values until the app has set them.
    QDateTime startTime;
    QDateTime endTime;
};
// startTime and endTime are left out on purpose of the layout: they are worked out locally, and
// code that walks the description does not see them.
BOOST_DESCRIBE_STRUCT(RowsItem, (), (totalCalorie, createdTime))

struct SelectUserMotionGraphics : ResponsePageData {
    // The list is called `rows` here and not `data` as in the other replies, and the described
    // name has to match.
    QList<RowsItem> rows;
};
BOOST_DESCRIBE_STRUCT(SelectUserMotionGraphics, (ResponsePageData), (rows))

struct SelectUserSportsInformationData {
    int weekLoginNum = 0;
    // Handle 0 before sorting or comparing, or an unranked user comes out ahead of rank 1.
    int rank = 0; ///< 0: not ranked.
    QString calorieDay;
    int calorieWeek = 0;
    QString weekBurnCalories;
    int calorieAll = 0;
    int totalLoginNum = 0;
    int continuousLoginNum = 0;
    int totalLoginTime = 0;
};
BOOST_DESCRIBE_STRUCT(SelectUserSportsInformationData, (),
                      (weekLoginNum, rank, calorieDay, calorieWeek, weekBurnCalories, calorieAll, totalLoginNum,
                       continuousLoginNum, totalLoginTime))

struct SelectUserSportsInformation : ResponsePageData {
    SelectUserSportsInformationData data;
};
BOOST_DESCRIBE_STRUCT(SelectUserSportsInformation, (ResponsePageData), (data))

struct UserRank {
    QString name;
    QString absUrl;
    int total = 0;
    int rank = 0;
};
BOOST_DESCRIBE_STRUCT(UserRank, (), (name, absUrl, total, rank))

struct UserRankListItem : UserRank {
    qint64 DataTime = 0;
};
BOOST_DESCRIBE_STRUCT(UserRankListItem, (UserRank), (DataTime))

struct SelectUserRankData {
    int distanceRank = 0;
    // The user's own place is held apart from the list, so it can be shown without searching
    // userRankList.
    UserRank userRank;
    QList<UserRankListItem> userRankList;
};
BOOST_DESCRIBE_STRUCT(SelectUserRankData, (), (distanceRank, userRank, userRankList))

struct SelectUserRank : ResponseData {
    SelectUserRankData data;
};
BOOST_DESCRIBE_STRUCT(SelectUserRank, (ResponseData), (data))
