#include "CourseApi.h"

#include "Operation.h"
#include "backend/http/HttpRequest.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/CourseRecords.h"
#include "backend/records/ProfileRecords.h"
#include "backend/records/ResultRecords.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"

namespace KorvatoWebAPI {

namespace {

const QString CourseListPath = "/vexo-api/course/show/getCourseListByPage";

const char* VideoModeOf(VideoURLsType type)
{
    return type == VideoURLsType::Smart ? "1" : type == VideoURLsType::AR ? "2" : "0";
}

} // namespace

void ShowHomePageList(OnSuccess<JHomePageList> ok, OnFailure fail)
{
    Get("/vexo-api/special/show/list", NoForm, Token, ok, fail);
}

void RotationList(int picType, OnSuccess<JRotationList> ok, OnFailure fail)
{
    Get("/vexo-api/rotation/list", HttpForm{{"picType", picType}}, Token, ok, fail);
}

RequestHandle GetHomePageCourse(int pageSize, const QString& specialAreaUuid, int pageNum, OnCourses ok, OnFailure fail)
{
    const HttpForm form{{"pageSize", pageSize}, {"specialAreaUuid", specialAreaUuid}, {"pageNum", pageNum}};
    return Get("/vexo-api/course/show/getHomePageCourse", form, Token, ok, fail);
}

void GetCourseLabelGroupList(OnSuccess<CourseLabelGroupListInfo> ok, OnFailure fail)
{
    Get("/vexo-api/course/show/getCourseLabelGroupList", NoForm, Token, ok, fail);
}

RequestHandle GetCourseListByPage(const QString& courseLabelGroupUuid, const QStringList& courseLabelUuid, bool isAsc,
                                  int pageNum, int pageSize, const QString& searchTerms, int sortColumn, OnCourses ok,
                                  OnFailure fail)
{
    const HttpForm form{{"courseLabelGroupUuid", IfNotEmpty(courseLabelGroupUuid)},
                        {"courseLabelUuid", courseLabelUuid},
                        {"isAsc", isAsc},
                        {"pageNum", IfNotNegative(pageNum)},
                        {"pageSize", IfNotNegative(pageSize)},
                        {"searchTerms", IfNotEmpty(searchTerms)},
                        {"sortColumn", IfNotNegative(sortColumn)}};
    return Get(CourseListPath, form, Token, ok, fail);
}

RequestHandle GetCourseListBySearchTerms(int pageSize, int pageNum, const QString& searchTerms, OnCourses ok,
                                         OnFailure fail)
{
    return GetCourseListByPage({}, {}, true, pageNum, pageSize, searchTerms, -1, ok, fail);
}

void GetCourseListByCourseLabelGroupUuid(int pageSize, int pageNum, int sortColumn, const QString& courseLabelGroupUuid,
                                         OnCourses ok, OnFailure fail)
{
    GetCourseListByPage(courseLabelGroupUuid, {}, true, pageNum, pageSize, {}, sortColumn, ok, fail);
}

RequestHandle GetCourseListByCourseLabeslUuid(int pageSize, int pageNum, int sortColumn,
                                              const QStringList& courseLabelUuid, OnCourses ok, OnFailure fail)
{
    return GetCourseListByPage({}, courseLabelUuid, true, pageNum, pageSize, {}, sortColumn, ok, fail);
}

RequestHandle GetCourseListByGroupUuidAndCourseLabeslUuids(int pageSize, int pageNum, int sortColumn,
                                                           const QString& courseLabelGroupUuid,
                                                           const QStringList& courseLabelUuid, OnCourses ok,
                                                           OnFailure fail)
{
    return GetCourseListByPage(courseLabelGroupUuid, courseLabelUuid, true, pageNum, pageSize, {}, sortColumn, ok,
                               fail);
}

RequestHandle GetCourseToShowInfoFormCourseUuid(const QString& courseUuid, OnCourses ok, OnFailure fail)
{
    return Get(CourseListPath, HttpForm{{"courseUuid", courseUuid}}, Token, ok, fail);
}

void GetUserCollectCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/course/show/getUserCollectCourse", form, Token, ok, fail);
}

void GetUserHistoryCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/course/show/getUserHistoryCourse", form, Token, ok, fail);
}

void GetUserBuyCourse(int pageNum, int pageSize, OnCourses ok, OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-api/course/show/getUserBuyCourse", form, Token, ok, fail);
}

void GetCourseLabelTargetList(OnSuccess<CourseLabelTargetList> ok, OnFailure fail)
{
    Get("/vexo-api/course/show/getCourseLabelTargetList", NoForm, Token, ok, fail);
}

void GetCourseLabelList(const QString& courseLabelGroupUuid, OnSuccess<CourseLabelList> ok, OnFailure fail)
{
    std::optional<HttpForm> form;
    if (!courseLabelGroupUuid.isEmpty())
        form = HttpForm{{"courseLabelGroupUuid", courseLabelGroupUuid}};
    Get("/vexo-api/course/show/getCourseLabelList", form, Token, ok, fail);
}

void CourseCollect(const QString& courseUuid, OnSuccess<ResponseData> ok, OnFailure fail)
{
    Post("/vexo-api/course/collect/putCourseCollect", HttpForm{{"courseUuid", courseUuid}}, Token, ok, fail);
}

void GetUserSearchLog(OnSuccess<CUserSearchLogList> ok, OnFailure fail)
{
    Get("/vexo-api/searchContent/getSearchLogListByUserUuid", NoForm, Token, ok, fail);
}

void DeleteAllUserSearchLog()
{
    Post("/vexo-api/searchContent/deleteUserSearchLog", HttpForm{{"userSearchContents", ""}}, Token);
}

void GetCourseTransInfo(const QString& courseUuid, OnSuccess<CourseDetailsResponseData> ok, OnFailure fail)
{
    Post("/vexo-api/courseTransInfo/show/getCourseTransInfo", HttpForm{{"courseUuid", courseUuid}}, Token, ok, fail);
}

void GetVideUrls(const QString& videoUuid, VideoURLsType uRLsType, OnSuccess<CourseVideoUrls> ok, OnFailure fail)
{
    const HttpForm form{{"videoUuid", videoUuid}, {"videoMode", VideoModeOf(uRLsType)}};
    Post("/vexo-api/courseTransInfo/show/getVideTransInfoList", form, Token, ok, fail);
}

void GetVideoTransInfo(const QString& videoId, OnSuccess<CourseDetailsResponseData> ok, OnFailure fail)
{
    Get("/vexo-api/zmk/getVideoInfo", HttpForm{{"videoId", videoId}}, Token, ok, fail);
}

void GetCourseButtonType(MobileSystem mobileSystem, const QString& courseUuid, OnSuccess<CourseButtonType> ok,
                         OnFailure fail)
{
    const HttpForm form{{"courseUuid", courseUuid}, {"mobileSystem", ToString(mobileSystem)}};
    Post("/vexo-api/course/authority/getCourseButtonType", form, Token, ok, fail);
}

void GetCourseButtonType(const QString& courseUuid, OnSuccess<CourseButtonType> ok, OnFailure fail)
{
    GetCourseButtonType(CurrentMobileSystem, courseUuid, ok, fail);
}

void GetUserCourseAuthorityInfo(const QString& courseUuid, OnSuccess<CourseAuthorityInfo> ok, OnFailure fail)
{
    const HttpForm form{{"courseUuid", courseUuid}};
    Post("/vexo-api/course/authority/getUserCourseAuthorityInfo", form, Token, ok, fail);
}

void VerifyUserCourseAuthority(const QString& courseUuid, const QString& videoUuid, const QString& playStyle,
                               OnSuccess<ResponsePageData> ok, OnFailure fail)
{
    const HttpForm form{{"courseUuid", courseUuid}, {"playStyle", playStyle}, {"videoUuid", videoUuid}};
    Post("/vexo-api/course/authority/verifyUserCourseAuthority", form, Token, ok, fail);
}

void RecordClickVideo(const QString& courseUuid, const QString& videoUuid, OnSuccess<ResponseData> ok, OnFailure fail)
{
    const HttpForm form{{"courseUuid", courseUuid}, {"videoUuid", videoUuid}};
    Get("/vexo-api/mic/data/recordClickVideo", form, Token, ok, fail);
}

void RecordSkipWebPage(OnSuccess<ResponseData> ok, OnFailure fail)
{
    Get("/vexo-api/mic/data/recordSkipWebPage", NoForm, Token, ok, fail);
}

void GetJumpAddressByActivity(const QString& activityUuid, OnSuccess<StringResponse> ok, OnFailure fail)
{
    const HttpForm form{{"activityUuid", activityUuid}, {"userUuid", HttpRequest::UserUuid()}};
    Get("/vexo-api/activity/data/getJumpAddressByActivity", form, Token, ok, fail);
}

void SaveLog(const TKorvatoUserVideoPlayLog& log, OnSuccess<SaveLogData> ok, OnFailure fail)
{
    HttpForm form;
    Json::ForEachField(log, [&](QLatin1String name, const auto& value) { form.AddField(name, value); });
    Post("/vexo-api/userVideoPlayLog/save", form, Token, ok, fail);
}

void SaveLog(int accuracyScore, int calorieDevice, int calorieScore, int calorieVideo, const QString& courseUuid,
             const QString& deviceCode, int difficultyScore, const QString& isComplete, const QString& playStyle,
             int playTime, int totalScore, const QString& videoUuid, const QString& amountExercise,
             const QString& accuracyMap, OnSuccess<SaveLogData> ok, OnFailure fail)
{
    const TKorvatoUserVideoPlayLog log{.videoUuid = videoUuid,
                                       .courseUuid = courseUuid,
                                       .playStyle = playStyle,
                                       .playTime = playTime,
                                       .deviceCode = deviceCode,
                                       .calorieScore = calorieScore,
                                       .difficultyScore = difficultyScore,
                                       .accuracyScore = accuracyScore,
                                       .calorieVideo = calorieVideo,
                                       .calorieDevice = calorieDevice,
                                       .totalScore = totalScore,
                                       .isComplete = isComplete,
                                       .amountExercise = amountExercise,
                                       .accuracyMap = accuracyMap};
    SaveLog(log, ok, fail);
}

void InsertHeartDevice(const QString& videoPlayUuid, int exerciseAverage, int exerciseMax, int exerciseCal,
                       const QString& exerciseStage1, const QString& exerciseStage2, const QString& exerciseStage3,
                       const QString& exerciseStage4, const QString& exerciseStage5, const QDateTime& exerciseStartTime,
                       const QDateTime& exerciseStopTime, OnSuccess<ResponsePageData> ok, OnFailure fail)
{
    const HttpForm form{{"videoPlayUuid", videoPlayUuid},      {"exerciseAverage", exerciseAverage},
                        {"exerciseMax", exerciseMax},          {"exerciseCal", exerciseCal},
                        {"exerciseStage1", exerciseStage1},    {"exerciseStage2", exerciseStage2},
                        {"exerciseStage3", exerciseStage3},    {"exerciseStage4", exerciseStage4},
                        {"exerciseStage5", exerciseStage5},    {"exerciseStartTime", exerciseStartTime},
                        {"exerciseStopTime", exerciseStopTime}};
    Post("/vexo-api/UserHeartLog/insertHeartDevice", form, Token, ok, fail);
}

void InsertHeartPoint(const QString& videoPlayUuid, const QMap<QString, QString>& heartNumMap,
                      OnSuccess<ResponsePageData> ok, OnFailure fail)
{
    const HttpForm form{{"heartNumMap", QString(Json::ToText(heartNumMap))}, {"videoPlayUuid", videoPlayUuid}};
    Post("/vexo-api/UserHeartLog/insertVideoHeartPoint", form, Token, ok, fail);
}

void InsertHeartDeviceUse(const QString& heartMac, const QString& heartName, OnSuccess<ResponsePageData> ok,
                          OnFailure fail)
{
    const HttpForm form{{"heartMac", heartMac}, {"heartName", heartName}};
    Post("/vexo-api/UserHeartLog/insertHeartDeviceUse", form, Token, ok, fail);
}

} // namespace KorvatoWebAPI
