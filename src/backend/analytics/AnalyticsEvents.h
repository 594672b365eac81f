#pragma once

#include <QString>

// One holder of properties for each area of the app. A page fills in the fields and then calls the event's operation.
// Static fields keep their values until they are overwritten. Times are seconds. An operation that begins with "Set"
// only starts the timer of its event.

/// Login, the home page and the search.
struct BuriedPointManagement {
    static inline bool ifRegister = false;

    QString phoneNum;
    bool dlIfSuccess = false;
    QString dlFailReason;
    QString bannerTitle, bannerId, bannerNum;
    QString keywWordType, keyWord;
    int allResultCount = 0;

    void GetVerificationCode() const;
    void LoginResult() const;
    void BannerClick() const;
    void SubmitSearch() const;
    void ResultReceivedsearch() const;
};

/// A course and one of its sections. Each holder has values of its own.
template <typename Holder>
struct CourseFields {
    static inline QString entranceFirst, entranceSecond;
    static inline QString courseName, courseId, courseEquipment, courseDifficulty, coursePosition, courseType;
    static inline QString recommendPurpose;
    static inline float courseTime = 0;
    static inline QString courseBarName;
    static inline float courseBarTime = 0;
};

struct CourseBPM : CourseFields<CourseBPM> {
    static inline QString trainModel, failReason, trainProgress;
    static inline float calibrateTime = 0, trainTime = 0;
    static inline bool ifSuccess = false, ifFinish = false;

    static void CourseClick();
    static void CourseDetailview();
    static void CourseCollect();
    static void CourseSarttraining();
    static void CoursePopupshow();
    static void SetCalibrateresultTimeEvent();
    static void CourseCalibrateresult();
    static void SetStartTimeEvent();
    static void CourseEndtraining();
};

struct GameBPM {
    static inline QString entranceFirst, entranceSecond;
    static inline QString gameName, gameId, gameDiffculty, gameBarName, failReason, exitGameProgress;
    static inline float gameTime = 0, gameBarTime = 0, calibrateTime = 0, exitGameTime = 0;
    static inline bool ifSuccess = false;
    static inline int endScore = 0, endtRanking = 0;

    static void GameClick();
    static void GameDetailview();
    static void StartGame();
    static void SetGameCalibrateresultEvent();
    static void GameCalibrateresult();
    static void SetExitGame();
    static void ExitGame();
    static void EndGame();
};

/// Membership and payment.
struct PayBPM {
    static inline QString currentPageId, referrerPageId, currentPageTitle, referrerPageTitle, clicksourceButtonName;
    static inline QString skuId, skuName, vipPackage, payType, vipType, orderId, orderType, platform, failReason;
    static inline float skuPrice = 0, actualAmount = 0;
    static inline bool ifVip = false, ifSuccess = false;

    static void VipPageview();
    static void VipOrderclick();
    static void PayResult();
};

/// The user's profile.
struct UserInfoBPM {
    static inline QString signupTime, firstLoginTime, gender, birthday, city, height, weight;
    static inline bool ifVip = false;

    static void UserInfo();
    static void UserInfoOnce();
};

/// Remote play.
struct LzdzbPM : CourseFields<LzdzbPM> {
    static inline QString roomNumber, inviterId, inviterRole, joinType, exitStage;
    static inline bool ifInvited = false;
    static inline int playNum = 0, endRanking = 0, endScore = 0;
    static inline float playTime = 0;

    static void CreateRemoteplay();
    static void JoinRemoteplay();
    static void StartRemoteplay();
    static void ExitRemoteplay();
    static void EndRemoteplay();
};

struct ChannelB {
    static inline const QString key = "platform_name";

    /// Names the platform in every later event.
    static void Channel(const QString& value);
};
