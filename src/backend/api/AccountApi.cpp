/*
 * Each function here packs its arguments into a form, chooses whether the user's token goes along,
 * and passes the request and callbacks to the shared Get, Post or Upload. Some add a step of their
 * own: profile changes are refused when empty, the questionnaire answer is remembered until the
 * user is forgotten, guide items are filtered, and an icon upload leads on to a profile update.
 * The functions that ask for a code in a signed-in session also note the time.
 */
#include "AccountApi.h"

#include "Operation.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/ConfigRecords.h"
#include "backend/records/ProfileRecords.h"
#include "backend/records/SystemRecords.h"
#include "platform/engine/FrameLoop.h"

namespace KorvatoWebAPI {

namespace {

const QString SendCodePath = "/vexo-api/vexo/sendVerificationCode";
const QString OnlineTimePath = "/vexo-api/user/online-time/insertUserOnlineTime";

/// Whether to offer the questionnaire; null until that has been asked. A late reply finds its own flag, not the next
/// user's.
std::shared_ptr<bool> popNewEvaluation;

// The form builders leave out values that were not given, so an empty form means that nothing
// would change. The caller then hears through the failure callback, and no request is made.
void PostChange(const QString& path, const HttpForm& form, const OnSuccess<ResponseData>& ok, const OnFailure& fail)
{
    if (form.IsEmpty())
        Refuse("User info is null", fail);
    else
        Post(path, form, Token, ok, fail);
}

} // namespace

// Drops the pointer instead of clearing the flag. A reply still under way keeps the old flag alive
// and writes there, while the next user's first question finds null and is sent.
void ForgetUser()
{
    popNewEvaluation.reset();
}

void SelectVersion(OnSuccess<CheckVersion> ok, OnFailure fail)
{
    Post("/vexo-api/version/selectVersion", HttpForm{{"mobileSystem", ToString(CurrentMobileSystem)}}, NoToken, ok,
         fail);
}

// The type needs its leading colons, since inside this namespace the plain name means the
// function.
void VersionList(OnSuccess<::VersionList> ok, OnFailure fail)
{
    Get("/vexo-api/version/list", NoForm, Token, ok, fail);
}

// Takes the mobile code before the number, the reverse of SendVerificationCode. Both are texts, so
// the compiler does not notice a swap. This one leaves the time of the last code untouched.
void SendVerificationCodeW(int type, const QString& userMobileCode, const QString& userMobile,
                           OnSuccess<::SendVerificationCode> ok, OnFailure fail)
{
    const HttpForm form{{"type", type}, {"userMobileCode", userMobileCode}, {"userMobile", userMobile}};
    Get(SendCodePath, form, NoToken, ok, fail);
}

void SendVerificationCode(int type, const QString& userMobile, const QString& userMobileCode,
                          OnSuccess<ResponseData> ok, OnFailure fail)
{
    // Noted when the code is asked for, not when the reply comes, so a failed request starts the
    // interval too. Nothing is held back here: callers compare the time themselves. After a
    // request at 100 seconds the next is due at 160, and the initial -60 lets the first one go at
    // once.
    LastSendVerificationCodeTime = Time::RealNow();
    const HttpForm form{{"type", type}, {"userMobile", userMobile}, {"userMobileCode", userMobileCode}};
    Get(SendCodePath, form, Token, ok, fail);
}

void Login(const QString& userName, const QString& password, const QString& mobileCode, LoginMode,
           const QString& channelUuid, OnSuccess<JLogin> ok, OnFailure fail)
{
    // The SMS code travels as messageCode; mobileCode is a separate field that belongs with the
    // number.
    const HttpForm form{{"mobileCode", mobileCode},
                        {"mobile", userName},
                        {"messageCode", password},
                        {"loginEquipment", ToString(CurrentMobileSystem)},
                        {"channelUuid", channelUuid}};
    Post("/vexo-api/vexo/login", form, NoToken, ok, fail);
}

void LoginOut(OnSuccess<ResponseData> ok, OnFailure fail)
{
    Post("/vexo-api/vexo/loginOut", NoForm, Token, ok, fail);
}

void GetALLMobileCode(OnSuccess<AreaCodeData> ok, OnFailure fail)
{
    Get("/vexo-api/vexo/getALLMobileCode", NoForm, Token, ok, fail);
}

// Unlike LoginOut, this needs a verification code.
void UserLogout(const QString& verificationCode, OnSuccess<ResponseData> ok, OnFailure fail)
{
    Get("/vexo-api/vexo/userLogged", HttpForm{{"verificationCode", verificationCode}}, Token, ok, fail);
}

void UserReplaceMobileVerify1(const QString& verificationCode, OnSuccess<ResponseData> ok, OnFailure fail)
{
    Get("/vexo-api/vexo/userReplaceMobileVerify", HttpForm{{"verificationCode", verificationCode}}, Token, ok, fail);
}

void UserReplaceNewMobileVerify2(const QString& newMobile, const QString& newMobileCode, OnSuccess<ResponseData> ok,
                                 OnFailure fail)
{
    // Has a time of its own, so a code for the new number does not have to wait for the interval
    // of the other codes.
    LastSendVerificationCodeTime2 = Time::RealNow();
    const HttpForm form{{"newMobile", newMobile}, {"newMobileCode", newMobileCode}};
    Get("/vexo-api/vexo/userReplaceNewMobileVerify", form, Token, ok, fail);
}

// Takes the two fields of the second step again and adds a verification code.
void UpdateUserLoginMobile3(const QString& newMobile, const QString& newMobileCode, const QString& verificationCode,
                            OnSuccess<ResponseData> ok, OnFailure fail)
{
    const HttpForm form{
        {"newMobile", newMobile}, {"newMobileCode", newMobileCode}, {"verificationCode", verificationCode}};
    Get("/vexo-api/vexo/updateUserLoginMobile", form, Token, ok, fail);
}

void GetSysConfigList(OnSuccess<SysConfigList> ok, OnFailure fail)
{
    Get("/vexo-api/sysConfig/getSysConfigList", NoForm, NoToken, ok, fail);
}

void GetUserInfoVOByToken(OnSuccess<UserInfo> ok, OnFailure fail)
{
    Get("/vexo-api/sysConfig/getUserInfoVOByToken", NoForm, Token, ok, fail);
}

void GetFaqTypeList(OnSuccess<FaqTypeList> ok, OnFailure fail)
{
    Get("/vexo-api/sysConfig/getFaqTypeList", NoForm, Token, ok, fail);
}

void GetFaqInfoList(const QString& fqType, OnSuccess<FaqInfoList> ok, OnFailure fail)
{
    Get("/vexo-api/sysConfig/getFaqInfoList", HttpForm{{"fqType", fqType}}, NoToken, ok, fail);
}

void UpdateUserInfo(const UserInfoChange& change, OnSuccess<ResponseData> ok, OnFailure fail)
{
    // Fields left at their defaults drop out: a change with just the area set posts the area
    // alone, and one with nothing set gives an empty form, which is refused. A coordinate of 0 is
    // a value and is sent.
    const HttpForm form{{"area", IfNotEmpty(change.area)},
                        {"birthday", IfNotEmpty(change.birthday)},
                        {"identityCode", IfNotEmpty(change.identityCode)},
                        {"identityType", IfNotEmpty(change.identityType)},
                        {"name", IfNotEmpty(change.name)},
                        {"realName", IfNotEmpty(change.realName)},
                        {"sex", IfNotEmpty(change.sex)},
                        {"userHeadOssUuid", IfNotEmpty(change.userHeadOssUuid)},
                        {"latitude", IfNotNegative(change.latitude)},
                        {"longitude", IfNotNegative(change.longitude)}};
    PostChange("/vexo-api/user/update/updateUserInfo", form, ok, fail);
}

void UpdateUserSigns(int age, float bmiValue, int stature, int weight, OnSuccess<ResponseData> ok, OnFailure fail)
{
    // Zero means "not given" here: an age of 30 and a weight of 65000 with zeros for the rest send
    // those two fields.
    const HttpForm form{{"age", IfPositive(age)},
                        {"bmiValue", IfPositive(bmiValue)},
                        {"stature", IfPositive(stature)},
                        {"weight", IfPositive(weight)}};
    PostChange("/vexo-api/user/update/updateUserSigns", form, ok, fail);
}

void UpdateUserSportsSet(int setType, const QString& setValue, OnSuccess<ResponseData> ok, OnFailure fail)
{
    const HttpForm form{{"setType", setType}, {"setValue", setValue}};
    Post("/vexo-api/user/update/updateUserSportsSet", form, Token, ok, fail);
}

void UpdateUserTarget(int weekBurnCalories, int weekSportsDays, OnSuccess<ResponseData> ok, OnFailure fail)
{
    // Zero is a real target, so it is sent; a negative number leaves that target out.
    const HttpForm form{{"weekBurnCalories", IfNotNegative(weekBurnCalories)},
                        {"weekSportsDays", IfNotNegative(weekSportsDays)}};
    Post("/vexo-api/user/update/updateUserTarget", form, Token, ok, fail);
}

void UpdateGuide(OnSuccess<ResponseData> ok, OnFailure fail)
{
    Post("/vexo-api/user/update/updateGuide", NoForm, Token, ok, fail);
}

void UpdateUserHeartDevice(const QString& heartMac, const QString& heartName, OnSuccess<ResponseData> ok,
                           OnFailure fail)
{
    const HttpForm form{{"heartMac", heartMac}, {"heartName", heartName}};
    Post("/vexo-api/user/update/updateUserHeartDevice", form, Token, ok, fail);
}

void SetUserLanguage(const QString& languageCode, OnSuccess<ResponseData> ok, OnFailure fail)
{
    Post("/vexo-api/user/language/setUserLanguage", HttpForm{{"languageCode", languageCode}}, Token, ok, fail);
}

void GetUserWeightChange(OnSuccess<UserWeightChange> ok, OnFailure fail)
{
    Post("/vexo-api/user/give/getUserWeightChange", NoForm, Token, ok, fail);
}

void NewEvaluationGet(OnSuccess<BoolResponse> ok, OnFailure fail)
{
    // The flag exists from the moment the question is sent. A call that comes before the reply is
    // therefore answered with false, and one after it with the server's answer.
    if (popNewEvaluation)
        return CallIfSet(ok, BoolResponse{{"success", 200}, *popNewEvaluation});

    // Set before the request goes out, so further calls do not send a second one. The local copy
    // ties both callbacks to this request's flag.
    const auto flag = popNewEvaluation = std::make_shared<bool>(false);
    const auto remember = [flag, ok](const BoolResponse& reply) {
        *flag = reply.data;
        CallIfSet(ok, reply);
    };
    const auto askAgainNextTime = [flag, fail](const ResponseData& failure) {
        // After ForgetUser the shared pointer may hold the next user's flag, which a late failure
        // must not remove.
        if (popNewEvaluation == flag)
            popNewEvaluation.reset();
        CallIfSet(fail, failure);
    };
    Get<BoolResponse>("/vexo-api/user/new/evaluation/get", NoForm, Token, remember, askAgainNextTime);
}

void EvaluationUpdate(OnSuccess<ResponseData> ok, OnFailure fail)
{
    Get("/vexo-api/user/new/evaluation/update", NoForm, Token, ok, fail);
}

void InsertUserOnlineTimeOpen(const QString& access, const QString& userUuid,
                              OnSuccess<InsertUserOnlineTimeOpenResponse> ok, OnFailure fail)
{
    // Opening and closing post to the same path and differ in their fields: access and user here,
    // end time, reason and session id when closing. Neither uses the token, so a session can still
    // be closed once the user has signed out.
    Post(OnlineTimePath, HttpForm{{"access", access}, {"userUuid", userUuid}}, NoToken, ok, fail);
}

void InsertUserOnlineTimeQuit(const QString& onlineEndTime, const QString& quit, const QString& uuid,
                              OnSuccess<InsertUserOnlineTimeOpenResponse> ok, OnFailure fail)
{
    Post(OnlineTimePath, HttpForm{{"onlineEndTime", onlineEndTime}, {"quit", quit}, {"uuid", uuid}}, NoToken, ok, fail);
}

// Sends the fields of opening and closing together in one request.
void InsertUserOnlineTime(const QString& access, const QString& onlineEndTime, const QString& quit,
                          const QString& userUuid, const QString& uuid, OnSuccess<InsertUserOnlineTimeOpenResponse> ok,
                          OnFailure fail)
{
    const HttpForm form{
        {"access", access}, {"onlineEndTime", onlineEndTime}, {"quit", quit}, {"userUuid", userUuid}, {"uuid", uuid}};
    Post(OnlineTimePath, form, NoToken, ok, fail);
}

void GuideLists(OnSuccess<::GuideList> ok, OnFailure fail)
{
    Get("/vexo-api/guideConfig/list", NoForm, Token, ok, fail);
}

void GuideList(OnSuccess<::GuideList> ok, OnFailure fail, const QStringList& guideType)
{
    // Takes the reply by value because it rebuilds the list in place before handing it on.
    const auto filter = [ok, guideType](::GuideList reply) {
        // The exchange empties the list while the loop walks the old items. Each is inserted as
        // often as its type is listed: 0 times drops it, once keeps it, and a type listed twice
        // would yield it twice. With no types the caller gets an empty list.
        for (const GuideListData& item : std::exchange(reply.data, {}))
            reply.data.insert(reply.data.size(), guideType.count(item.guideType), item);
        CallIfSet(ok, reply);
    };
    GuideLists(filter, fail);
}

void UploadImage(const QString& fileName, const QByteArray& filedata, OnSuccess<UploadImgResponeData> ok,
                 OnFailure fail)
{
    // The content is declared as PNG whatever the file name says.
    Upload("/vexo-backstage/homepage/upload/dfs/1", {"file", fileName, "image/png", filedata}, NoToken, ok, fail);
}

void UploadIcon(const QByteArray& filedata, OnSuccess<ResponseData> ok, OnFailure fail,
                OnSuccess<UploadImgResponeData> fileAbsUrl)
{
    // The headers are captured as the upload starts and compared when it ends. If another user has
    // signed in by then, the picture must not become theirs, so the call fails and fileAbsUrl is
    // not told.
    const auto adopt = [=, user = HeadersOf(Token)](const UploadImgResponeData& upload) {
        if (HeadersOf(Token) != user)
            return Refuse("The user has changed.", fail);
        CallIfSet(fileAbsUrl, upload);
        // Just the picture's id is set, so the rest of the profile stays as it is. If the upload
        // returned an empty id, the update is refused and the failure callback runs.
        UpdateUserInfo({.userHeadOssUuid = upload.fileUuId}, ok, fail);
    };
    // A failure in either request reaches the same callback, while success is reported after the
    // profile update, not after the upload.
    UploadImage("icon.png", filedata, adopt, fail);
}

} // namespace KorvatoWebAPI
