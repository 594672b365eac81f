/*
 * Declares the calls for statistics, share pictures, groups, messages, feedback and the exam,
 * which report through callbacks instead of return values. A caller passes ok for the record it
 * expects and, if it wants to hear of failures, fail. Some calls also return a RequestHandle
 * through which the request can be aborted; the others cannot be stopped by their caller. Where a
 * call exists for both text and QDateTime, the second converts its times and continues in the
 * first.
 */
#pragma once

#include "ApiBasics.h"

// Forward declarations are enough to name the records in the callback types. A source file that
// reads a record has to include the header that defines it, as StatisticsApi.cpp does. They stand
// outside the namespace because several share their name with a function inside it.
struct FeedbackTypeList;
struct GetExamResult;
struct GroupMember;
struct GroupToShowListInfo;
struct RowsItem;
struct SaveFeedbackUserRecord;
struct SelectExerciseIntensity;
struct SelectSettlement;
struct SelectUserMotionGraphics;
struct SelectUserPlayLog;
struct SelectUserRank;
struct SelectUserSportsInformation;
struct StartExam;
struct UserMessageDetailVO;
struct UserMessageListVO;
struct UserMessageTypeListVO;
struct selectHistoricalData;

/// Statistics, share pictures, groups, messages, feedback and the exam.
namespace KorvatoWebAPI {

using OnPicture = OnSuccess<ImageResponseData>;

// Here and below, fail may be left out. It is then an empty function, and the caller gets no
// callback of its own when the request fails.
void UserInformation(OnSuccess<SelectUserSportsInformation> ok, OnFailure fail = {});
// Delivers the reply as it came. Use GetRowsData when the rows need their start, end and label.
void LineChartMotion(const QString& startTime, const QString& endTime, const QString& type, const QString& labelUuid,
                     OnSuccess<SelectUserMotionGraphics> ok, OnFailure fail = {});
/// The chart's rows by week ("all"), "month" or "day", with their times and labels filled in.
void GetRowsData(const QDateTime& startTime, const QDateTime& endTime, const QString& rowsType,
                 const QString& labelUuid, OnSuccess<QList<RowsItem>> action, OnFailure fail = {});
void SelectUserPlayLog(const QDateTime& startTime, const QDateTime& endTime, const QString& labelUuid,
                       OnSuccess<::SelectUserPlayLog> ok, OnFailure fail = {});
// Keep the returned handle if the request may have to be aborted; its Abort does nothing once the
// transfer is gone.
RequestHandle SelectUserRank(const QDateTime& startTime, const QDateTime& endTime, const QString& type,
                             OnSuccess<::SelectUserRank> ok, OnFailure fail = {});
RequestHandle SelectVideoRank(const QDateTime& startTime, const QDateTime& endTime, const QString& videoUuid,
                              OnSuccess<::SelectUserRank> ok, OnFailure fail = {});
void SelectExerciseIntensity(const QString& videoPlayUuid, OnSuccess<::SelectExerciseIntensity> ok,
                             OnFailure fail = {});
void SelectHistoricalData(const QString& videoPlayUuid, OnSuccess<selectHistoricalData> ok, OnFailure fail = {});
void SelectSettlement(const QString& videoPlayUuid, OnSuccess<::SelectSettlement> ok, OnFailure fail = {});

// shareKey goes to the server as given, with no check here.
void SharePictureBySettleIntelligentModelData(const QString& videoPlayUuid, const QString& shareKey, OnPicture ok,
                                              OnFailure fail = {});
void SharePictureByUserData(OnPicture ok, OnFailure fail = {});
void SharePictureByUserHistoryData(const QString& scopeTimeStr, const QString& scopeTimeEnd, OnPicture ok,
                                   OnFailure fail = {});
// Uses the dates of start and end only. Callers that hold text already can use the overload above,
// which sends it unchanged.
void SharePictureByUserHistoryData(const QDateTime& start, const QDateTime& end, OnPicture ok, OnFailure fail = {});
void SharePictureByUserTimeRankingData(const QString& scopeTimeStr, const QString& scopeTimeEnd, OnPicture ok,
                                       OnFailure fail = {});
void SharePictureByUserTimeRankingData(const QDateTime& start, const QDateTime& end, OnPicture ok, OnFailure fail = {});

// Asks without a page number or size; what the reply then covers is up to the server.
void GetGroupList(OnSuccess<GroupToShowListInfo> ok, OnFailure fail = {});
/// One page of the user's groups, counted from 1; the reply's totalPage says how many there are.
void GetGroupList(int pageNum, int pageSize, OnSuccess<GroupToShowListInfo> ok, OnFailure fail = {});
// Does exactly what GetGroupMemberByPage does, so a change to one shows in both.
RequestHandle GetGroupMemberList(const QString& clusterUuid, OnSuccess<GroupMember> ok, OnFailure fail = {});
RequestHandle GetGroupMemberByPage(const QString& clusterUuid, OnSuccess<GroupMember> ok, OnFailure fail = {});
/// The name shown in groups. An empty one fails at once, without a request.
void UpdatePostRealName(const QString& realName, OnSuccess<ResponseData> ok, OnFailure fail = {});

void SelectUserMessageTypeListByPage(int pageNum, int pageSize, OnSuccess<UserMessageTypeListVO> ok,
                                     OnFailure fail = {});
void SelectUserMessageListByPage(const QString& messageTypeUuid, int pageNum, int pageSize,
                                 OnSuccess<UserMessageListVO> ok, OnFailure fail = {});
void GetUserMessageDetail(const QString& messageTaskUuid, OnSuccess<UserMessageDetailVO> ok, OnFailure fail = {});
// Marks a single message by way of the list overload. Both variants lack callbacks, so a caller
// that needs certainty has to fetch the messages again.
void UpdateUserMessageReadState(const QString& messageTaskUuids);
void UpdateUserMessageReadState(const QStringList& messageTaskUuids);

void GetFeedbackTypeList(OnSuccess<FeedbackTypeList> ok, OnFailure fail = {});
/// Submits feedback. The screenshots are named by the identifiers that UploadImage gave them.
void PullFeedbackTypeList(const QString& detail, const QString& linkmanName, const QString& phone,
                          const QStringList& screenshotOssUuids, const QStringList& typeUuid,
                          OnSuccess<SaveFeedbackUserRecord> ok, OnFailure fail = {});

// Delivers its reply as a StartExam record, while SaveExam takes the stage and the exam key as
// separate arguments, so the caller has to hold on to them in between.
void GetStartExam(const QString& stageUuid, OnSuccess<StartExam> ok, OnFailure fail = {});
// Give fileName without an extension, since ".mp4" is appended.
void UploadVideo(const QString& fileName, const QByteArray& filedata, OnSuccess<UploadVideoResponeData> ok,
                 OnFailure fail = {});
void SaveExam(int score, const QString& stageUuid, const QString& examKey, const QString& examVideoOssUuid,
              OnSuccess<GetExamResult> ok, OnFailure fail = {});

} // namespace KorvatoWebAPI
