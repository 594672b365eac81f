#pragma once

#include "ApiBasics.h"

struct AreaCodeData;
struct CheckVersion;
struct FaqInfoList;
struct FaqTypeList;
struct GuideList;
struct InsertUserOnlineTimeOpenResponse;
struct JLogin;
struct SendVerificationCode;
struct SysConfigList;
struct UserInfo;
struct UserWeightChange;
struct VersionList;

/// What an SMS code is for. `Logout` is the cancellation of the account.
struct VerificationCodeType {
    enum { Login, Logout, ChangePhoneNumber };
};

/// A change to the profile. Empty texts and negative coordinates are not sent.
struct UserInfoChange {
    QString area;
    QString birthday;
    QString identityCode;
    QString identityType;
    QString name;
    QString realName;
    QString sex;
    QString userHeadOssUuid;
    float latitude = -1;
    float longitude = -1;
};

/// Start-up, login, the account and the profile.
namespace KorvatoWebAPI {

enum class LoginMode { VerificationCode, PhoneNumber, userName };

/// The least gap between two SMS codes of one kind, and when the last ones were asked for: real seconds since start-up.
constexpr float VerificationCodeInterval = 60;
inline float LastSendVerificationCodeTime = -VerificationCodeInterval;
inline float LastSendVerificationCodeTime2 = -VerificationCodeInterval;

void SelectVersion(OnSuccess<CheckVersion> ok, OnFailure fail = {});
void VersionList(OnSuccess<::VersionList> ok, OnFailure fail = {});

/// The code of the login pages, which is asked for without a token.
void SendVerificationCodeW(int type, const QString& userMobileCode, const QString& userMobile,
                           OnSuccess<::SendVerificationCode> ok, OnFailure fail = {});
void SendVerificationCode(int type, const QString& userMobile, const QString& userMobileCode,
                          OnSuccess<ResponseData> ok, OnFailure fail = {});
/// The user name is the phone number, and the password the SMS code.
void Login(const QString& userName, const QString& password, const QString& mobileCode, LoginMode loginMode,
           const QString& channelUuid, OnSuccess<JLogin> ok, OnFailure fail = {});
void LoginOut(OnSuccess<ResponseData> ok = {}, OnFailure fail = {});
void GetALLMobileCode(OnSuccess<AreaCodeData> ok, OnFailure fail = {});
/// Cancels the account.
void UserLogout(const QString& verificationCode, OnSuccess<ResponseData> ok, OnFailure fail = {});

/// The three steps of changing the phone number.
void UserReplaceMobileVerify1(const QString& verificationCode, OnSuccess<ResponseData> ok, OnFailure fail = {});
void UserReplaceNewMobileVerify2(const QString& newMobile, const QString& newMobileCode, OnSuccess<ResponseData> ok,
                                 OnFailure fail = {});
void UpdateUserLoginMobile3(const QString& newMobile, const QString& newMobileCode, const QString& verificationCode,
                            OnSuccess<ResponseData> ok, OnFailure fail = {});

void GetSysConfigList(OnSuccess<SysConfigList> ok, OnFailure fail = {});
void GetUserInfoVOByToken(OnSuccess<UserInfo> ok, OnFailure fail = {});
void GetFaqTypeList(OnSuccess<FaqTypeList> ok, OnFailure fail = {});
void GetFaqInfoList(const QString& fqType, OnSuccess<FaqInfoList> ok, OnFailure fail = {});

/// These two fail at once, without a request, when there is nothing to send.
void UpdateUserInfo(const UserInfoChange& change, OnSuccess<ResponseData> ok, OnFailure fail = {});
void UpdateUserSigns(int age, float bmiValue, int stature, int weight, OnSuccess<ResponseData> ok, OnFailure fail = {});
void UpdateUserSportsSet(int setType, const QString& setValue, OnSuccess<ResponseData> ok, OnFailure fail = {});
void UpdateUserTarget(int weekBurnCalories, int weekSportsDays, OnSuccess<ResponseData> ok, OnFailure fail = {});
void UpdateGuide(OnSuccess<ResponseData> ok = {}, OnFailure fail = {});
void UpdateUserHeartDevice(const QString& heartMac, const QString& heartName, OnSuccess<ResponseData> ok,
                           OnFailure fail = {});
void SetUserLanguage(const QString& languageCode, OnSuccess<ResponseData> ok, OnFailure fail = {});
void GetUserWeightChange(OnSuccess<UserWeightChange> ok, OnFailure fail = {});

/// Whether to offer the newcomer questionnaire. Asked once per user; later calls answer at once with what is known.
void NewEvaluationGet(OnSuccess<BoolResponse> ok, OnFailure fail = {});
void EvaluationUpdate(OnSuccess<ResponseData> ok = {}, OnFailure fail = {});

void InsertUserOnlineTimeOpen(const QString& access, const QString& userUuid,
                              OnSuccess<InsertUserOnlineTimeOpenResponse> ok, OnFailure fail = {});
void InsertUserOnlineTimeQuit(const QString& onlineEndTime, const QString& quit, const QString& uuid,
                              OnSuccess<InsertUserOnlineTimeOpenResponse> ok = {}, OnFailure fail = {});
void InsertUserOnlineTime(const QString& access, const QString& onlineEndTime, const QString& quit,
                          const QString& userUuid, const QString& uuid, OnSuccess<InsertUserOnlineTimeOpenResponse> ok,
                          OnFailure fail = {});

void GuideLists(OnSuccess<::GuideList> ok, OnFailure fail = {});
/// The guide's items of the given types, in the server's order.
void GuideList(OnSuccess<::GuideList> ok, OnFailure fail, const QStringList& guideType);

void UploadImage(const QString& fileName, const QByteArray& filedata, OnSuccess<UploadImgResponeData> ok,
                 OnFailure fail = {});
/// Uploads the picture, tells `fileAbsUrl` where it is, then makes it the user's.
void UploadIcon(const QByteArray& filedata, OnSuccess<ResponseData> ok, OnFailure fail = {},
                OnSuccess<UploadImgResponeData> fileAbsUrl = {});

} // namespace KorvatoWebAPI
