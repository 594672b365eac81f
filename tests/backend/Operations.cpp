/*
 * Lists backend calls side by side with the HTTP request that each has to produce, as data for a
 * test to run through. Two macros turn a written call into a readable name and a function, and a
 * few constants and a helper supply parts of the expected text that several rows share. Building
 * the list sends nothing: a request can go out only when a row's function is run with its two
 * callbacks. These are handed on to the backend call, except where it takes none and the row
 * reports success itself. The expected text is written out by hand.
 */
#include "Operations.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/ConfigRecords.h"
#include "backend/records/CourseRecords.h"
#include "backend/records/ExamRecords.h"
#include "backend/records/GroupRecords.h"
#include "backend/records/MessageRecords.h"
#include "backend/records/ProfileRecords.h"
#include "backend/records/ResultRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "backend/records/SystemRecords.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"

using KorvatoWebAPI::LoginMode;
using KorvatoWebAPI::VideoURLsType;

// Operations that take no callbacks count as answered at once.
#define CALL(...) #__VA_ARGS__, [](const OnFailure& ok, const OnFailure& fail) { KorvatoWebAPI::__VA_ARGS__; }
// As in CALL, the argument is used twice: # turns its text into the row's name, and pasting it
// after KorvatoWebAPI:: makes the call. It has to be variadic because the preprocessor splits at
// commas inside braces, as in QStringList{"m", "n"}, and __VA_ARGS__ joins the pieces again. The
// comma operator runs the call first and ok second, so ok tells that the call returned, not that a
// server replied. The lambda captures nothing, so a row can use constants, globals and the
// callback parameters, but no local variables.
#define SEND(...) #__VA_ARGS__, [](const OnFailure& ok, const OnFailure&) { KorvatoWebAPI::__VA_ARGS__, ok({}); }

namespace {

// Midnight at the start of the month, in local time because no zone is given. The expected texts
// show the same wall-clock fields, 2024-05-01 00:00:00, so they hold in any time zone as long as
// an operation formats the value without converting it. The rows' functions read this constant
// when they run, not when the table is built, and need no capture for it because it has static
// storage.
const QDateTime First({2024, 5, 1}, {0, 0});
// The last second of the same month, so a range that ends here covers May to the second. It
// differs from First in both day and time, which makes a swapped start and end visible in the
// request. Operations that send whole dates cut it to 2024-05-31, and the others send 2024-05-31
// 23:59:59. Those values are spelled out again in May, in the InsertHeartDevice row and in two
// share rows, so a change here has to be carried over to them.
const QDateTime Last({2024, 5, 31}, {23, 59, 59});
// First and Last as a query string carries them, already percent-encoded: the space becomes %20
// and each colon %3A, while hyphens stay. It has no leading question mark and no trailing
// ampersand, so a row writes the ? before it and continues with a piece such as &type=day or
// &labelUuid=l. Unlike First and Last, it is copied into the rows while the table is being built.
// AllOperations must therefore first be called after this file's globals have been initialised,
// which a call from another file's static initialiser would not guarantee.
const QByteArray May = "startTime=2024-05-01%2000%3A00%3A00&endTime=2024-05-31%2023%3A59%3A59";

// Gives the body of a multipart upload with a single part, whose field name is fixed as "file".
// Nothing is escaped here, so fileName has to be passed as it should appear in the header: the
// UploadImage row gives the operation a name holding a quote, a carriage return and a line feed,
// and passes a%22%0D%0A.png here. Left raw, those characters would end the quoted name or the
// header line early. The type is also the caller's to state, such as image/png or video/mp4.
QByteArray FilePart(const QByteArray& fileName, const QByteArray& type, const QByteArray& content)
{
    // Multipart lines end in CR LF, and the empty line after Content-Type separates the part's
    // headers from its content. The CR LF before the closing delimiter belongs to the delimiter,
    // not to the content, so the content PNG stands for exactly three bytes. The two extra hyphens
    // at the end of the last line mark that no further part follows. The operands are joined from
    // left to right, and the first + is valid because fileName is a QByteArray; two plain literals
    // could not be added.
    return "--BOUNDARY\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName
         + "\"\r\nContent-Type: " + type + "\r\n\r\n" + content + "\r\n--BOUNDARY--\r\n";
}

} // namespace

// Fills the table on the first call and hands out that same table afterwards; the initialisation
// of a local static is thread-safe. Rows are aggregates filled by position: name and call come
// from the macro, then follow the request and the optional header, signature and follow-up. To set
// a later field the earlier ones must be written too, which is why GetStartExam spells out
// WithToken before its signature and UploadIcon has an empty signature before its follow-up. A row
// that stops after the request expects a token.
const std::vector<OperationCase>& AllOperations()
{
    using enum OperationCase::Header;
    // Rows also fix what counts as unset, which varies by operation: UpdateUserSigns(0, 0, 0, 70)
    // sends only weight=70, while UpdateUserTarget(0, 3) keeps weekBurnCalories=0 and drops a
    // field at -1. GetCourseListByPage leaves out empty strings, empty lists and -1 but keeps
    // sortColumn=0, and LineChartMotion sends an empty labelUuid. Fields stand in the order of the
    // request, not of the arguments: both SaveLog forms end in the same text. Reserved characters
    // are encoded even in a path, where o/../1? becomes o%2F..%2F1%3F and so stays one segment.
    static const std::vector<OperationCase> operations = {
        {CALL(SelectVersion(ok, fail)), "POST /vexo-api/version/selectVersion mobileSystem=Android", WithoutToken},
        {CALL(VersionList(ok, fail)), "GET /vexo-api/version/list"},
        {CALL(SendVerificationCodeW(0, "86", "139", ok, fail)),
         "GET /vexo-api/vexo/sendVerificationCode?type=0&userMobileCode=86&userMobile=139", WithoutToken},
        {CALL(SendVerificationCode(2, "139", "+86", ok, fail)),
         "GET /vexo-api/vexo/sendVerificationCode?type=2&userMobile=139&userMobileCode=%2B86"},
        {CALL(Login("139", "1234", "86", LoginMode::PhoneNumber, "", ok, fail)),
         "POST /vexo-api/vexo/login mobileCode=86&mobile=139&messageCode=1234&loginEquipment=Android&channelUuid=",
         WithoutToken},
        {CALL(LoginOut(ok, fail)), "POST /vexo-api/vexo/loginOut"},
        {CALL(GetALLMobileCode(ok, fail)), "GET /vexo-api/vexo/getALLMobileCode"},
        {CALL(UserLogout("11", ok, fail)), "GET /vexo-api/vexo/userLogged?verificationCode=11"},
        {CALL(UserReplaceMobileVerify1("11", ok, fail)),
         "GET /vexo-api/vexo/userReplaceMobileVerify?verificationCode=11"},
        {CALL(UserReplaceNewMobileVerify2("137", "44", ok, fail)),
         "GET /vexo-api/vexo/userReplaceNewMobileVerify?newMobile=137&newMobileCode=44"},
        {CALL(UpdateUserLoginMobile3("137", "44", "11", ok, fail)),
         "GET /vexo-api/vexo/updateUserLoginMobile?newMobile=137&newMobileCode=44&verificationCode=11"},
        {CALL(GetSysConfigList(ok, fail)), "GET /vexo-api/sysConfig/getSysConfigList", WithoutToken},
        {CALL(GetUserInfoVOByToken(ok, fail)), "GET /vexo-api/sysConfig/getUserInfoVOByToken"},
        {CALL(GetFaqTypeList(ok, fail)), "GET /vexo-api/sysConfig/getFaqTypeList"},
        {CALL(GetFaqInfoList("2", ok, fail)), "GET /vexo-api/sysConfig/getFaqInfoList?fqType=2", WithoutToken},
        {CALL(UpdateUserInfo({"a", "b", "c", "d", "e", "f", "g", "h", 0, 121.5f}, ok, fail)),
         "POST /vexo-api/user/update/updateUserInfo "
         "area=a&birthday=b&identityCode=c&identityType=d&name=e&realName=f&sex=g&userHeadOssUuid=h&latitude=0&"
         "longitude=121.5"},
        {CALL(UpdateUserInfo({.name = "李 &=%41"}, ok, fail)),
         "POST /vexo-api/user/update/updateUserInfo name=%E6%9D%8E%20%26%3D%2541"},
        {CALL(UpdateUserSigns(30, 22.1f, 1700, 60500, ok, fail)),
         "POST /vexo-api/user/update/updateUserSigns age=30&bmiValue=22.1&stature=1700&weight=60500"},
        {CALL(UpdateUserSigns(0, 0, 0, 70, ok, fail)), "POST /vexo-api/user/update/updateUserSigns weight=70"},
        {CALL(UpdateUserSportsSet(1, "0|2|", ok, fail)),
         "POST /vexo-api/user/update/updateUserSportsSet setType=1&setValue=0%7C2%7C"},
        {CALL(UpdateUserTarget(0, 3, ok, fail)),
         "POST /vexo-api/user/update/updateUserTarget weekBurnCalories=0&weekSportsDays=3"},
        {CALL(UpdateUserTarget(-1, -1, ok, fail)), "POST /vexo-api/user/update/updateUserTarget"},
        {CALL(UpdateGuide(ok, fail)), "POST /vexo-api/user/update/updateGuide"},
        {CALL(UpdateUserHeartDevice("m", "n", ok, fail)),
         "POST /vexo-api/user/update/updateUserHeartDevice heartMac=m&heartName=n"},
        {CALL(SetUserLanguage("zh-CN", ok, fail)), "POST /vexo-api/user/language/setUserLanguage languageCode=zh-CN"},
        {CALL(GetUserWeightChange(ok, fail)), "POST /vexo-api/user/give/getUserWeightChange"},
        {CALL(NewEvaluationGet(ok, fail)), "GET /vexo-api/user/new/evaluation/get"},
        {CALL(EvaluationUpdate(ok, fail)), "GET /vexo-api/user/new/evaluation/update"},
        {CALL(InsertUserOnlineTimeOpen("1", "u", ok, fail)),
         "POST /vexo-api/user/online-time/insertUserOnlineTime access=1&userUuid=u", WithoutToken},
        {CALL(InsertUserOnlineTimeQuit("e", "2", "s", ok, fail)),
         "POST /vexo-api/user/online-time/insertUserOnlineTime onlineEndTime=e&quit=2&uuid=s", WithoutToken},
        {CALL(InsertUserOnlineTime("1", "e", "2", "u", "s", ok, fail)),
         "POST /vexo-api/user/online-time/insertUserOnlineTime access=1&onlineEndTime=e&quit=2&userUuid=u&uuid=s",
         WithoutToken},
        {CALL(GuideLists(ok, fail)), "GET /vexo-api/guideConfig/list"},
        {CALL(GuideList(ok, fail, {"0"})), "GET /vexo-api/guideConfig/list"},
        {CALL(UploadImage("a\"\r\n.png", "PNG", ok, fail)),
         "POST /vexo-backstage/homepage/upload/dfs/1 " + FilePart("a%22%0D%0A.png", "image/png", "PNG"), WithoutToken},
        {CALL(UploadIcon("PNG", ok, fail)),
         "POST /vexo-backstage/homepage/upload/dfs/1 " + FilePart("icon.png", "image/png", "PNG"),
         WithoutToken,
         {},
         "POST /vexo-api/user/update/updateUserInfo userHeadOssUuid=file-1"},
        {CALL(ShowHomePageList(ok, fail)), "GET /vexo-api/special/show/list"},
        {CALL(RotationList(2, ok, fail)), "GET /vexo-api/rotation/list?picType=2"},
        {CALL(GetHomePageCourse(7, "a", 1, ok, fail)),
         "GET /vexo-api/course/show/getHomePageCourse?pageSize=7&specialAreaUuid=a&pageNum=1"},
        {CALL(GetCourseLabelGroupList(ok, fail)), "GET /vexo-api/course/show/getCourseLabelGroupList"},
        {CALL(GetCourseListByPage("g", {"a", "b"}, false, 1, 10, "", -1, ok, fail)),
         "GET "
         "/vexo-api/course/show/"
         "getCourseListByPage?courseLabelGroupUuid=g&courseLabelUuid=a&courseLabelUuid=b&isAsc=false&pageNum=1&"
         "pageSize=10"},
        {CALL(GetCourseListByPage("", {}, true, -1, -1, "x y+z&#%41", 0, ok, fail)),
         "GET /vexo-api/course/show/getCourseListByPage?isAsc=true&searchTerms=x%20y%2Bz%26%23%2541&sortColumn=0"},
        {CALL(GetCourseListBySearchTerms(20, 2, "yoga", ok, fail)),
         "GET /vexo-api/course/show/getCourseListByPage?isAsc=true&pageNum=2&pageSize=20&searchTerms=yoga"},
        {CALL(GetCourseListByCourseLabelGroupUuid(6, 1, 3, "g", ok, fail)),
         "GET "
         "/vexo-api/course/show/"
         "getCourseListByPage?courseLabelGroupUuid=g&isAsc=true&pageNum=1&pageSize=6&sortColumn=3"},
        {CALL(GetCourseListByCourseLabeslUuid(6, 1, 3, {"a"}, ok, fail)),
         "GET "
         "/vexo-api/course/show/getCourseListByPage?courseLabelUuid=a&isAsc=true&pageNum=1&pageSize=6&sortColumn=3"},
        {CALL(GetCourseListByGroupUuidAndCourseLabeslUuids(6, 1, 3, "g", {"a"}, ok, fail)),
         "GET "
         "/vexo-api/course/show/"
         "getCourseListByPage?courseLabelGroupUuid=g&courseLabelUuid=a&isAsc=true&pageNum=1&pageSize=6&sortColumn=3"},
        {CALL(GetCourseToShowInfoFormCourseUuid("c", ok, fail)),
         "GET /vexo-api/course/show/getCourseListByPage?courseUuid=c"},
        {CALL(GetUserCollectCourse(1, 6, ok, fail)),
         "GET /vexo-api/course/show/getUserCollectCourse?pageNum=1&pageSize=6"},
        {CALL(GetUserHistoryCourse(1, 6, ok, fail)),
         "GET /vexo-api/course/show/getUserHistoryCourse?pageNum=1&pageSize=6"},
        {CALL(GetUserBuyCourse(1, 6, ok, fail)), "GET /vexo-api/course/show/getUserBuyCourse?pageNum=1&pageSize=6"},
        {CALL(GetCourseLabelTargetList(ok, fail)), "GET /vexo-api/course/show/getCourseLabelTargetList"},
        {CALL(GetCourseLabelList("g", ok, fail)),
         "GET /vexo-api/course/show/getCourseLabelList?courseLabelGroupUuid=g"},
        {CALL(GetCourseLabelList("", ok, fail)), "GET /vexo-api/course/show/getCourseLabelList"},
        {CALL(CourseCollect("c", ok, fail)), "POST /vexo-api/course/collect/putCourseCollect courseUuid=c"},
        {CALL(GetUserSearchLog(ok, fail)), "GET /vexo-api/searchContent/getSearchLogListByUserUuid"},
        {SEND(DeleteAllUserSearchLog()), "POST /vexo-api/searchContent/deleteUserSearchLog userSearchContents="},
        {CALL(GetCourseTransInfo("c", ok, fail)),
         "POST /vexo-api/courseTransInfo/show/getCourseTransInfo courseUuid=c"},
        {CALL(GetVideUrls("v", VideoURLsType::Normal, ok, fail)),
         "POST /vexo-api/courseTransInfo/show/getVideTransInfoList videoUuid=v&videoMode=0"},
        {CALL(GetVideUrls("v", VideoURLsType::Smart, ok, fail)),
         "POST /vexo-api/courseTransInfo/show/getVideTransInfoList videoUuid=v&videoMode=1"},
        {CALL(GetVideUrls("v", VideoURLsType::AR, ok, fail)),
         "POST /vexo-api/courseTransInfo/show/getVideTransInfoList videoUuid=v&videoMode=2"},
        {CALL(GetVideoTransInfo("v", ok, fail)), "GET /vexo-api/zmk/getVideoInfo?videoId=v"},
        {CALL(GetSSIModel("v", ok, fail)), "GET /vexo-api/detect/getSSIModel?videoUuid=v"},
        {CALL(GetCourseButtonType("c", ok, fail)),
         "POST /vexo-api/course/authority/getCourseButtonType courseUuid=c&mobileSystem=Android"},
        {CALL(GetUserCourseAuthorityInfo("c", ok, fail)),
         "POST /vexo-api/course/authority/getUserCourseAuthorityInfo courseUuid=c"},
        {CALL(VerifyUserCourseAuthority("c", "v", "1", ok, fail)),
         "POST /vexo-api/course/authority/verifyUserCourseAuthority courseUuid=c&playStyle=1&videoUuid=v"},
        {CALL(RecordClickVideo("c", "v", ok, fail)),
         "GET /vexo-api/mic/data/recordClickVideo?courseUuid=c&videoUuid=v"},
        {CALL(RecordSkipWebPage(ok, fail)), "GET /vexo-api/mic/data/recordSkipWebPage"},
        {CALL(GetJumpAddressByActivity("a", ok, fail)),
         "GET /vexo-api/activity/data/getJumpAddressByActivity?activityUuid=a&userUuid=user-1"},
        {CALL(SaveLog({"v", "c", "1", 90, "d", 2, 3, 4, 5, 6, 7, "1", "0.5", "{}"}, ok, fail)),
         "POST /vexo-api/userVideoPlayLog/save "
         "accuracyScore=4&calorieDevice=6&calorieScore=2&calorieVideo=5&courseUuid=c&deviceCode=d&difficultyScore=3&"
         "isComplete=1&playStyle=1&playTime=90&totalScore=7&videoUuid=v&amountExercise=0.5&accuracyMap=%7B%7D"},
        {CALL(SaveLog(4, 6, 2, 5, "c", "d", 3, "1", "1", 90, 7, "v", "0.5", "{}", ok, fail)),
         "POST /vexo-api/userVideoPlayLog/save "
         "accuracyScore=4&calorieDevice=6&calorieScore=2&calorieVideo=5&courseUuid=c&deviceCode=d&difficultyScore=3&"
         "isComplete=1&playStyle=1&playTime=90&totalScore=7&videoUuid=v&amountExercise=0.5&accuracyMap=%7B%7D"},
        {CALL(InsertHeartDevice("p", 90, 150, 12, "1", "2", "3", "4", "5", First, Last, ok, fail)),
         "POST /vexo-api/UserHeartLog/insertHeartDevice "
         "videoPlayUuid=p&exerciseAverage=90&exerciseMax=150&exerciseCal=12&exerciseStage1=1&exerciseStage2=2&"
         "exerciseStage3=3&exerciseStage4=4&exerciseStage5=5&exerciseStartTime=2024-05-01%2000%3A00%3A00&"
         "exerciseStopTime=2024-05-31%2023%3A59%3A59"},
        {CALL(InsertHeartPoint("p", {}, ok, fail)),
         "POST /vexo-api/UserHeartLog/insertVideoHeartPoint heartNumMap=%7B%7D&videoPlayUuid=p"},
        {CALL(InsertHeartPoint("p", {{"00:00:10", "80"}}, ok, fail)),
         "POST /vexo-api/UserHeartLog/insertVideoHeartPoint "
         "heartNumMap=%7B%2200%3A00%3A10%22%3A%2280%22%7D&videoPlayUuid=p"},
        {CALL(InsertHeartDeviceUse("m", "n", ok, fail)),
         "POST /vexo-api/UserHeartLog/insertHeartDeviceUse heartMac=m&heartName=n"},
        {CALL(UserInformation(ok, fail)), "GET /vexo-api/userTransInfo/selectUserSportsInformation"},
        {CALL(LineChartMotion("s", "e", "day", "", ok, fail)),
         "GET /vexo-api/userTransInfo/selectUserMotionGraphics?startTime=s&endTime=e&type=day&labelUuid="},
        {CALL(GetRowsData(
             First, Last, "day", "l", [ok](const auto&) { ok({}); }, fail)),
         "GET /vexo-api/userTransInfo/selectUserMotionGraphics?" + May + "&type=day&labelUuid=l"},
        {CALL(SelectUserPlayLog(First, Last, "l", ok, fail)),
         "GET /vexo-api/userTransInfo/selectUserPlayLog?" + May + "&labelUuid=l"},
        {CALL(SelectUserRank(First, Last, "score", ok, fail)),
         "GET /vexo-api/userTransInfo/selectUserRank?" + May + "&type=score"},
        {CALL(SelectVideoRank(First, Last, "v", ok, fail)),
         "GET /vexo-api/userTransInfo/selectVideoRank?" + May + "&videoUuid=v"},
        {CALL(SelectExerciseIntensity("p", ok, fail)),
         "GET /vexo-api/userTransInfo/selectExerciseIntensity?videoPlayUuid=p"},
        {CALL(SelectHistoricalData("p", ok, fail)), "GET /vexo-api/userTransInfo/selectHistoricalData?videoPlayUuid=p"},
        {CALL(SelectSettlement("p", ok, fail)), "GET /vexo-api/userTransInfo/selectSettlement?videoPlayUuid=p"},
        {CALL(SharePictureBySettleIntelligentModelData("p", "k", ok, fail)),
         "GET /vexo-api/share/getSharePictureBySettleIntelligentModelData?shareKey=k&videoPlayUuid=p"},
        {CALL(SharePictureByUserData(ok, fail)),
         "GET /vexo-api/share/getSharePictureByUserData?shareKey=share_my_data"},
        {CALL(SharePictureByUserHistoryData(First, Last, ok, fail)),
         "GET "
         "/vexo-api/share/"
         "getSharePictureByUserHistoryData?shareKey=share_history_data&scopeTimeStr=2024-05-01&scopeTimeEnd=2024-05-"
         "31"},
        {CALL(SharePictureByUserTimeRankingData(First, Last, ok, fail)),
         "GET "
         "/vexo-api/share/"
         "getSharePictureByUserTimeRankingData?shareKey=share_time_ranking_data&scopeTimeStr=2024-05-01&scopeTimeEnd="
         "2024-05-31"},
        {CALL(GetGroupList(ok, fail)), "GET /vexo-api/cluster/userClusterList"},
        {CALL(GetGroupList(2, 6, ok, fail)), "GET /vexo-api/cluster/userClusterList?pageNum=2&pageSize=6"},
        {CALL(GetGroupMemberList("g", ok, fail)), "GET /vexo-api/cluster/userList?clusterUuid=g"},
        {CALL(GetGroupMemberList("", ok, fail)), "GET /vexo-api/cluster/userList?"},
        {CALL(UpdatePostRealName("Ann", ok, fail)), "POST /vexo-api/cluster/updateUserRealName realName=Ann"},
        {CALL(SelectUserMessageTypeListByPage(1, 6, ok, fail)),
         "GET /vexo-api/user/message/selectUserMessageTypeListByPage?pageNum=1&pageSize=6"},
        {CALL(SelectUserMessageListByPage("t", 1, 6, ok, fail)),
         "GET /vexo-api/user/message/selectUserMessageListByPage?messageTypeUuid=t&pageNum=1&pageSize=6"},
        {CALL(GetUserMessageDetail("m", ok, fail)),
         "GET /vexo-api/user/message/getUserMessageDetail?messageTaskUuid=m"},
        {SEND(UpdateUserMessageReadState("m")),
         "POST /vexo-api/user/message/updateUserMessageReadState messageTaskUuids=m"},
        {SEND(UpdateUserMessageReadState(QStringList{"m", "n"})),
         "POST /vexo-api/user/message/updateUserMessageReadState messageTaskUuids=m&messageTaskUuids=n"},
        {CALL(GetFeedbackTypeList(ok, fail)), "GET /vexo-api/feedback/getFeedbackTypeList"},
        {CALL(PullFeedbackTypeList("d", "n", "p", {"s1", "s2"}, {"t"}, ok, fail)),
         "GET "
         "/vexo-api/feedback/"
         "saveFeedbackUserRecord?detail=d&linkmanName=n&phone=p&screenshotOssUuids=s1&screenshotOssUuids=s2&typeUuid="
         "t"},
        {CALL(GetStartExam("s1", ok, fail)), "POST /vexo-api/zmk/startExam stageUuid=s1", WithToken,
         "caa1519448f93abc044007690f493136"},
        {CALL(UploadVideo("clip", "MP4", ok, fail)),
         "POST /vexo-api/upload/uploadFile/zmkExam " + FilePart("clip.mp4", "video/mp4", "MP4")},
        {CALL(SaveExam(90, "s 1", "k", "", ok, fail)),
         "POST /vexo-api/zmk/saveExamResult score=90&stageUuid=s%201&examKey=k&examVideoOssUuid=", WithToken,
         "0103d30ccf97c4a6c934c71985a2103c"},
        {CALL(SelectMemberShowList(ok, fail)),
         "GET /vexo-shop-api/member/show/selectMemberShowList?mobileSystem=Android"},
        {CALL(SelectMemberShowList(MobileSystem::Apple, ok, fail)),
         "GET /vexo-shop-api/member/show/selectMemberShowList?mobileSystem=Apple"},
        {CALL(GetMemberButtonInfo("m", ok, fail)), "GET /vexo-shop-api/member/show/getMemberButtonInfo?memberUuid=m"},
        {CALL(GetPayeeInfoList("1", "m", ok, fail)),
         "POST /vexo-shop-api/order/getPayeeInfoList productType=1&productUuid=m&mobileSystem=Android"},
        {CALL(GetOrderByBuyMember("m", false, ok, fail)),
         "POST /vexo-shop-api/order/getOrderByBuyMember buyNumber=1&isOneself=2&memberUuid=m&mobileSystem=Android"},
        {CALL(GetOrderByBuyCourse("c", true, ok, fail)),
         "POST /vexo-shop-api/order/getOrderByBuyCourse buyNumber=1&isOneself=1&courseUuid=c&mobileSystem=Android"},
        {CALL(GetCallingByPayeeUuid("o", "p", ok, fail)),
         "POST /vexo-shop-api/order/getCallingByPayeeUuid orderUuid=o&payeeUuid=p"},
        {CALL(AliPay("o", ok, fail)), "POST /vexo-shop-api/aliPay/prePayAndSign orderUuid=o"},
        {CALL(GetVerifyStatus({}, "r", ok, fail)), "POST /vexo-shop-api/ios/getVerifyStatus orderUuid=&receipt=r"},
        {CALL(GetUserOrderRecords(ok, fail)), "POST /vexo-shop-api/order/getUserOrderRecords"},
        {CALL(GetUserOrderStatus("o/../1?", ok, fail)),
         "GET /vexo-shop-api/order/getOrderStatus/o%2F..%2F1%3F?orderUuid=o%2F..%2F1%3F"},
        {CALL(GetCouponRecordInfoListByUserUuid(1, 6, ok, fail)),
         "GET /vexo-shop-api/coupon/getCouponRecordInfoListByUserUuid?pageNum=1&pageSize=6"},
        {CALL(MemberCouponUse("c", "u", ok, fail)),
         "GET /vexo-shop-api/coupon/memberCouponUse?couponUuid=c&useUserUuid=u"},
        {CALL(ReceiveCoupon("r", ok, fail)), "GET /vexo-shop-api/coupon/receiveCoupon?redeemCode=r"},
        {CALL(SubscribeAppList(ok, fail)), "GET /vexo-api/subscribe/appList"},
    };
    // A reference is enough, since the table lives until the program ends and cannot be changed
    // through it. An operation may have several rows, for its overloads or for arguments that are
    // treated differently, so the function's name alone does not identify a row. The full call
    // text does: GetCourseLabelList("g", ok, fail) stands beside GetCourseLabelList("", ok, fail).
    // The requests assume that user-1 is signed in: GetJumpAddressByActivity is given only "a" and
    // the callbacks, yet its query ends in userUuid=user-1.
    return operations;
}
