/*
 * Builds the web requests for sports statistics, share pictures, groups, messages, feedback and
 * the exam, and hands each to Get, Post or Upload with its path, its fields and the caller's
 * callbacks. The fields go through HttpForm, which turns numbers, times and lists into text. The
 * functions keep no state between calls. Most pass the reply on as it comes, but GetRowsData goes
 * through LineChartMotion and completes each row before its caller sees the list.
 * UpdatePostRealName checks its input here and can refuse it before anything is posted.
 */
#include "StatisticsApi.h"

#include "Operation.h"
#include "backend/records/ExamRecords.h"
#include "backend/records/GroupRecords.h"
#include "backend/records/MessageRecords.h"
#include "backend/records/Periods.h"
#include "backend/records/ResultRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "backend/records/SystemRecords.h"
#include "backend/records/WireTime.h"

namespace KorvatoWebAPI {

namespace {

/// Turns the key of the row's period into its times and its label.
void CompleteRow(RowsItem& row, const QString& rowsType)
{
    using namespace Brennolt;
    // In each branch the label overwrites the key in createdTime, so both times have to be worked
    // out first. Any rowsType other than these three leaves the row as it came.
    if (rowsType == "all") {
        row.startTime = Tool::GetWeekStartTime(row.createdTime);
        row.endTime = Tool::GetWeekEndTime(row.createdTime);
        row.createdTime = Tool::ServerDataToDataTime_Week(row.createdTime);
    } else if (rowsType == "month") {
        // The key "202403" gives a start at the beginning of March 2024, an end at the beginning
        // of April and the label "2024-03".
        row.startTime = Tool::ServerDataToDataTime(row.createdTime, "yyyyMM");
        // The end is the first moment of the next period, not the last of this one, so comparisons
        // must treat it as exclusive. Calendar months are added rather than a number of days,
        // because months differ in length: "202412" ends where January 2025 begins.
        row.endTime = row.startTime.addMonths(1);
        row.createdTime = row.startTime.toString(u"yyyy-MM");
    } else if (rowsType == "day") {
        row.startTime = Tool::ServerDataToDataTime(row.createdTime, "yyyyMMdd");
        // The key "20240229" ends where 1 March 2024 begins and is labelled "2024-02-29".
        row.endTime = row.startTime.addDays(1);
        row.createdTime = row.startTime.toString(u"yyyy-MM-dd");
    }
}

} // namespace

void UserInformation(OnSuccess<SelectUserSportsInformation> ok, OnFailure fail)
{
    Get("/vexo-api/userTransInfo/selectUserSportsInformation", NoForm, Token, ok, fail);
}

// The times are text here and are sent unchanged. GetRowsData is the variant for QDateTime; it
// writes them with WireTime::ToText before it calls this.
void LineChartMotion(const QString& startTime, const QString& endTime, const QString& type, const QString& labelUuid,
                     OnSuccess<SelectUserMotionGraphics> ok, OnFailure fail)
{
    const HttpForm form{{"startTime", startTime}, {"endTime", endTime}, {"type", type}, {"labelUuid", labelUuid}};
    Get("/vexo-api/userTransInfo/selectUserMotionGraphics", form, Token, ok, fail);
}

void GetRowsData(const QDateTime& startTime, const QDateTime& endTime, const QString& rowsType,
                 const QString& labelUuid, OnSuccess<QList<RowsItem>> action, OnFailure fail)
{
    // The reply comes after GetRowsData has returned, so rowsType and action are captured as
    // copies. The reply is taken by value, which lets the loop change its rows in place.
    const auto complete = [rowsType, action](SelectUserMotionGraphics reply) {
        for (RowsItem& row : reply.rows)
            CompleteRow(row, rowsType);
        // A reply without rows still calls action, with an empty list.
        CallIfSet(action, reply.rows);
    };
    LineChartMotion(WireTime::ToText(startTime), WireTime::ToText(endTime), rowsType, labelUuid, complete, fail);
}

// The leading :: names the record. Inside this namespace the plain name SelectUserPlayLog means
// the function and would not work as a type. The same holds for the other callbacks below that are
// written with it.
void SelectUserPlayLog(const QDateTime& startTime, const QDateTime& endTime, const QString& labelUuid,
                       OnSuccess<::SelectUserPlayLog> ok, OnFailure fail)
{
    const HttpForm form{{"startTime", startTime}, {"endTime", endTime}, {"labelUuid", labelUuid}};
    Get("/vexo-api/userTransInfo/selectUserPlayLog", form, Token, ok, fail);
}

// Returns the handle, so that a caller can abort a ranking it no longer needs, for example when
// another type is chosen before the reply is in.
RequestHandle SelectUserRank(const QDateTime& startTime, const QDateTime& endTime, const QString& type,
                             OnSuccess<::SelectUserRank> ok, OnFailure fail)
{
    const HttpForm form{{"startTime", startTime}, {"endTime", endTime}, {"type", type}};
    return Get("/vexo-api/userTransInfo/selectUserRank", form, Token, ok, fail);
}

// The reply has the same record type as that of SelectUserRank, so one callback can serve both
// rankings.
RequestHandle SelectVideoRank(const QDateTime& startTime, const QDateTime& endTime, const QString& videoUuid,
                              OnSuccess<::SelectUserRank> ok, OnFailure fail)
{
    const HttpForm form{{"startTime", startTime}, {"endTime", endTime}, {"videoUuid", videoUuid}};
    return Get("/vexo-api/userTransInfo/selectVideoRank", form, Token, ok, fail);
}

void SelectExerciseIntensity(const QString& videoPlayUuid, OnSuccess<::SelectExerciseIntensity> ok, OnFailure fail)
{
    Get("/vexo-api/userTransInfo/selectExerciseIntensity", HttpForm{{"videoPlayUuid", videoPlayUuid}}, Token, ok, fail);
}

// This record needs no :: because its name starts with a small letter and so differs from the
// function's.
void SelectHistoricalData(const QString& videoPlayUuid, OnSuccess<selectHistoricalData> ok, OnFailure fail)
{
    Get("/vexo-api/userTransInfo/selectHistoricalData", HttpForm{{"videoPlayUuid", videoPlayUuid}}, Token, ok, fail);
}

void SelectSettlement(const QString& videoPlayUuid, OnSuccess<::SelectSettlement> ok, OnFailure fail)
{
    Get("/vexo-api/userTransInfo/selectSettlement", HttpForm{{"videoPlayUuid", videoPlayUuid}}, Token, ok, fail);
}

// The caller chooses the shareKey here; the other share pictures below send a fixed one that
// belongs to their path.
void SharePictureBySettleIntelligentModelData(const QString& videoPlayUuid, const QString& shareKey, OnPicture ok,
                                              OnFailure fail)
{
    const HttpForm form{{"shareKey", shareKey}, {"videoPlayUuid", videoPlayUuid}};
    Get("/vexo-api/share/getSharePictureBySettleIntelligentModelData", form, Token, ok, fail);
}

void SharePictureByUserData(OnPicture ok, OnFailure fail)
{
    Get("/vexo-api/share/getSharePictureByUserData", HttpForm{{"shareKey", "share_my_data"}}, Token, ok, fail);
}

void SharePictureByUserHistoryData(const QString& scopeTimeStr, const QString& scopeTimeEnd, OnPicture ok,
                                   OnFailure fail)
{
    const HttpForm form{
        {"shareKey", "share_history_data"}, {"scopeTimeStr", scopeTimeStr}, {"scopeTimeEnd", scopeTimeEnd}};
    Get("/vexo-api/share/getSharePictureByUserHistoryData", form, Token, ok, fail);
}

// Only the dates are sent. The time of day in start and end is dropped, so 8:00 and 20:00 on the
// same day ask for the same picture.
void SharePictureByUserHistoryData(const QDateTime& start, const QDateTime& end, OnPicture ok, OnFailure fail)
{
    SharePictureByUserHistoryData(WireTime::ToText(start.date()), WireTime::ToText(end.date()), ok, fail);
}

void SharePictureByUserTimeRankingData(const QString& scopeTimeStr, const QString& scopeTimeEnd, OnPicture ok,
                                       OnFailure fail)
{
    const HttpForm form{
        {"shareKey", "share_time_ranking_data"}, {"scopeTimeStr", scopeTimeStr}, {"scopeTimeEnd", scopeTimeEnd}};
    Get("/vexo-api/share/getSharePictureByUserTimeRankingData", form, Token, ok, fail);
}

// Drops the time of day as the history variant does, then continues in the overload that takes
// text.
void SharePictureByUserTimeRankingData(const QDateTime& start, const QDateTime& end, OnPicture ok, OnFailure fail)
{
    SharePictureByUserTimeRankingData(WireTime::ToText(start.date()), WireTime::ToText(end.date()), ok, fail);
}

// Sends no paging fields, unlike the overload below, which uses the same path and the same record.
void GetGroupList(OnSuccess<GroupToShowListInfo> ok, OnFailure fail)
{
    Get("/vexo-api/cluster/userClusterList", NoForm, Token, ok, fail);
}

void GetGroupList(int pageNum, int pageSize, OnSuccess<GroupToShowListInfo> ok, OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/cluster/userClusterList", form, Token, ok, fail);
}

// Another name for GetGroupMemberByPage. Neither of them sends a page number or size.
RequestHandle GetGroupMemberList(const QString& clusterUuid, OnSuccess<GroupMember> ok, OnFailure fail)
{
    return GetGroupMemberByPage(clusterUuid, ok, fail);
}

RequestHandle GetGroupMemberByPage(const QString& clusterUuid, OnSuccess<GroupMember> ok, OnFailure fail)
{
    return Get("/vexo-api/cluster/userList", HttpForm{{"clusterUuid", IfNotEmpty(clusterUuid)}}, Token, ok, fail);
}

void UpdatePostRealName(const QString& realName, OnSuccess<ResponseData> ok, OnFailure fail)
{
    // Only an empty name is caught; one made of spaces is sent as it is.
    if (realName.isEmpty())
        return Refuse("User realName is null", fail);
    Post("/vexo-api/cluster/updateUserRealName", HttpForm{{"realName", realName}}, Token, ok, fail);
}

void SelectUserMessageTypeListByPage(int pageNum, int pageSize, OnSuccess<UserMessageTypeListVO> ok, OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/user/message/selectUserMessageTypeListByPage", form, Token, ok, fail);
}

void SelectUserMessageListByPage(const QString& messageTypeUuid, int pageNum, int pageSize,
                                 OnSuccess<UserMessageListVO> ok, OnFailure fail)
{
    const HttpForm form{{"messageTypeUuid", messageTypeUuid}, {"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/user/message/selectUserMessageListByPage", form, Token, ok, fail);
}

void GetUserMessageDetail(const QString& messageTaskUuid, OnSuccess<UserMessageDetailVO> ok, OnFailure fail)
{
    Get("/vexo-api/user/message/getUserMessageDetail", HttpForm{{"messageTaskUuid", messageTaskUuid}}, Token, ok, fail);
}

// The explicit list selects the overload below. Passing the string on as it is would call this
// function again.
void UpdateUserMessageReadState(const QString& messageTaskUuids)
{
    UpdateUserMessageReadState(QStringList{messageTaskUuids});
}

// The field is repeated for each identifier: "a" and "b" become
// messageTaskUuids=a&messageTaskUuids=b. No callbacks are given, so the caller does not learn
// whether the server accepted the change.
void UpdateUserMessageReadState(const QStringList& messageTaskUuids)
{
    Post("/vexo-api/user/message/updateUserMessageReadState", HttpForm{{"messageTaskUuids", messageTaskUuids}}, Token);
}

void GetFeedbackTypeList(OnSuccess<FeedbackTypeList> ok, OnFailure fail)
{
    Get("/vexo-api/feedback/getFeedbackTypeList", NoForm, Token, ok, fail);
}

// Both lists are sent as repeated fields, one per item, and an empty list leaves its field out.
// The texts are sent even when they are empty, as a name with nothing after the equals sign.
void PullFeedbackTypeList(const QString& detail, const QString& linkmanName, const QString& phone,
                          const QStringList& screenshotOssUuids, const QStringList& typeUuid,
                          OnSuccess<SaveFeedbackUserRecord> ok, OnFailure fail)
{
    const HttpForm form{{"detail", detail},
                        {"linkmanName", linkmanName},
                        {"phone", phone},
                        {"screenshotOssUuids", screenshotOssUuids},
                        {"typeUuid", typeUuid}};
    Get("/vexo-api/feedback/saveFeedbackUserRecord", form, Token, ok, fail);
}

// Starting the exam and saving its result pass Signed, where the other requests here pass Token.
// Keep the two alike when one of them changes.
void GetStartExam(const QString& stageUuid, OnSuccess<StartExam> ok, OnFailure fail)
{
    Post("/vexo-api/zmk/startExam", HttpForm{{"stageUuid", stageUuid}}, Signed, ok, fail);
}

// The extension is added here, so fileName must come without one: "run" is sent as "run.mp4", but
// "run.mp4" would become "run.mp4.mp4". The content type is fixed too, whatever filedata holds.
void UploadVideo(const QString& fileName, const QByteArray& filedata, OnSuccess<UploadVideoResponeData> ok,
                 OnFailure fail)
{
    Upload("/vexo-api/upload/uploadFile/zmkExam", {"file", fileName + ".mp4", "video/mp4", filedata}, Token, ok, fail);
}

// The video itself is not part of this request, only its identifier, so an upload has to be
// complete before its identifier can be given here.
void SaveExam(int score, const QString& stageUuid, const QString& examKey, const QString& examVideoOssUuid,
              OnSuccess<GetExamResult> ok, OnFailure fail)
{
    const HttpForm form{
        {"score", score}, {"stageUuid", stageUuid}, {"examKey", examKey}, {"examVideoOssUuid", examVideoOssUuid}};
    Post("/vexo-api/zmk/saveExamResult", form, Signed, ok, fail);
}

} // namespace KorvatoWebAPI
