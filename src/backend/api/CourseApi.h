#pragma once

#include "ApiBasics.h"

#include <QMap>

struct CUserSearchLogList;
struct CourseAuthorityInfo;
struct CourseButtonType;
struct CourseDetailsResponseData;
struct CourseLabelGroupListInfo;
struct CourseLabelList;
struct CourseLabelTargetList;
struct CourseToShowListInfo;
struct CourseVideoUrls;
struct JHomePageList;
struct JRotationList;
struct SSIResponeData;
struct SaveLogData;
struct TKorvatoUserVideoPlayLog;

/// The home page, the catalogue, a training run and its logs.
namespace KorvatoWebAPI {

enum class VideoURLsType { Smart, Normal, AR };

using OnCourses = OnSuccess<CourseToShowListInfo>;

void ShowHomePageList(OnSuccess<JHomePageList> ok, OnFailure fail = {});
void RotationList(int picType, OnSuccess<JRotationList> ok, OnFailure fail = {});
RequestHandle GetHomePageCourse(int pageSize, const QString& specialAreaUuid, int pageNum, OnCourses ok,
                                OnFailure fail = {});
void GetCourseLabelGroupList(OnSuccess<CourseLabelGroupListInfo> ok, OnFailure fail = {});

/// The general search, which the next four fill in. Empty texts and negative numbers are not sent.
RequestHandle GetCourseListByPage(const QString& courseLabelGroupUuid, const QStringList& courseLabelUuid, bool isAsc,
                                  int pageNum, int pageSize, const QString& searchTerms, int sortColumn, OnCourses ok,
                                  OnFailure fail = {});
RequestHandle GetCourseListBySearchTerms(int pageSize, int pageNum, const QString& searchTerms, OnCourses ok,
                                         OnFailure fail = {});
void GetCourseListByCourseLabelGroupUuid(int pageSize, int pageNum, int sortColumn, const QString& courseLabelGroupUuid,
                                         OnCourses ok, OnFailure fail = {});
RequestHandle GetCourseListByCourseLabeslUuid(int pageSize, int pageNum, int sortColumn,
                                              const QStringList& courseLabelUuid, OnCourses ok, OnFailure fail = {});
RequestHandle GetCourseListByGroupUuidAndCourseLabeslUuids(int pageSize, int pageNum, int sortColumn,
                                                           const QString& courseLabelGroupUuid,
                                                           const QStringList& courseLabelUuid, OnCourses ok,
                                                           OnFailure fail = {});
RequestHandle GetCourseToShowInfoFormCourseUuid(const QString& courseUuid, OnCourses ok, OnFailure fail = {});
void GetUserCollectCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail = {});
void GetUserHistoryCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail = {});
void GetUserBuyCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail = {});
void GetCourseLabelTargetList(OnSuccess<CourseLabelTargetList> ok, OnFailure fail = {});
void GetCourseLabelList(const QString& courseLabelGroupUuid, OnSuccess<CourseLabelList> ok, OnFailure fail = {});

/// Toggles the favourite mark.
void CourseCollect(const QString& courseUuid, OnSuccess<ResponseData> ok, OnFailure fail = {});
void GetUserSearchLog(OnSuccess<CUserSearchLogList> ok, OnFailure fail = {});
void DeleteAllUserSearchLog();

void GetCourseTransInfo(const QString& courseUuid, OnSuccess<CourseDetailsResponseData> ok, OnFailure fail = {});
void GetVideUrls(const QString& videoUuid, VideoURLsType uRLsType, OnSuccess<CourseVideoUrls> ok, OnFailure fail = {});
void GetVideoTransInfo(const QString& videoId, OnSuccess<CourseDetailsResponseData> ok, OnFailure fail = {});
/// The video's reference motion: downloaded bare, or asked for the old way from a server that cannot do that.
void GetSSIModel(const QString& videoUuid, OnSuccess<SSIResponeData> ok, OnFailure fail = {});

void GetCourseButtonType(MobileSystem mobileSystem, const QString& courseUuid, OnSuccess<CourseButtonType> ok,
                         OnFailure fail = {});
void GetCourseButtonType(const QString& courseUuid, OnSuccess<CourseButtonType> ok, OnFailure fail = {});
void GetUserCourseAuthorityInfo(const QString& courseUuid, OnSuccess<CourseAuthorityInfo> ok, OnFailure fail = {});
void VerifyUserCourseAuthority(const QString& courseUuid, const QString& videoUuid, const QString& playStyle,
                               OnSuccess<ResponsePageData> ok = {}, OnFailure fail = {});

void RecordClickVideo(const QString& courseUuid, const QString& videoUuid, OnSuccess<ResponseData> ok = {},
                      OnFailure fail = {});
void RecordSkipWebPage(OnSuccess<ResponseData> ok = {}, OnFailure fail = {});
void GetJumpAddressByActivity(const QString& activityUuid, OnSuccess<StringResponse> ok, OnFailure fail = {});

void SaveLog(const TKorvatoUserVideoPlayLog& log, OnSuccess<SaveLogData> ok, OnFailure fail = {});
void SaveLog(int accuracyScore, int calorieDevice, int calorieScore, int calorieVideo, const QString& courseUuid,
             const QString& deviceCode, int difficultyScore, const QString& isComplete, const QString& playStyle,
             int playTime, int totalScore, const QString& videoUuid, const QString& amountExercise,
             const QString& accuracyMap, OnSuccess<SaveLogData> ok, OnFailure fail = {});
/// The stages are the minutes in the five heart-rate zones.
void InsertHeartDevice(const QString& videoPlayUuid, int exerciseAverage, int exerciseMax, int exerciseCal,
                       const QString& exerciseStage1, const QString& exerciseStage2, const QString& exerciseStage3,
                       const QString& exerciseStage4, const QString& exerciseStage5, const QDateTime& exerciseStartTime,
                       const QDateTime& exerciseStopTime, OnSuccess<ResponsePageData> ok = {}, OnFailure fail = {});
/// The map runs from "hh:mm:ss" since the start to the heart rate.
void InsertHeartPoint(const QString& videoPlayUuid, const QMap<QString, QString>& heartNumMap,
                      OnSuccess<ResponsePageData> ok = {}, OnFailure fail = {});
void InsertHeartDeviceUse(const QString& heartMac, const QString& heartName, OnSuccess<ResponsePageData> ok = {},
                          OnFailure fail = {});

} // namespace KorvatoWebAPI
