#pragma once

#include "backend/Callbacks.h"
#include "backend/records/ConfigRecords.h"
#include "backend/records/ProfileRecords.h"
#include "platform/framework/Framework.h"

#include <QDate>
#include <QMap>

struct UserInfoChange;

/// What the device knows of the user and of the backend's configuration: the login, the profile, the selectable lists
/// and the dictionaries. Every getter reads the settings store; only the request header and the dictionary are kept in
/// memory. What is missing there, or does not decrypt, reads as empty.
class UserDataConfigComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = std::function<void()>;
    using Header = QList<std::pair<QString, QString>>;

    /// A profile value, and whether the user has confirmed it.
    template <typename T>
    struct Answer {
        T value;
        bool confirmed;
        bool operator==(const Answer&) const = default;
    };

    // The login. Whenever its token changes, the profile that went with the old one is removed.

    void SetUserLoginData(UserLoginData data);
    void ClearUserLoginData() { SetUserLoginData({}); }
    std::optional<UserLoginData> GetUserLoginData() const;
    bool HaveLoginData() const { return GetUserLoginData().has_value(); }
    /// "token", without a value when the stored login has none.
    const Header& GetHeader();
    QString GetUserPhoneNumber() const { return GetUserLoginData().value_or(UserLoginData()).phoneNumber; }
    QString GetUserPhoneNumberArea() const { return GetUserLoginData().value_or(UserLoginData()).phoneArea; }

    // The profile.

    /// Reports the language, then loads the profile. A failure is also toasted.
    void InitUserData(Action ok = {}, Action fail = {});
    void SetUserinfo(const UserInfo& userinfo) { StoreProfile(userinfo.data); }
    bool HasUserInfo() const { return ReadProfile().has_value(); }
    UserInfoVO GetUserInfo() const { return ReadProfile().value_or(UserInfoVO()); }

    QString GetNickName() const { return GetUserInfo().userInfo.checkName; }
    QString GetUserIcon() const { return GetUserInfo().userInfo.checkUserHeadOssPath; }
    QString GetRealName() const { return GetUserInfo().userInfo.realName; }
    QString GetArea() const { return GetUserInfo().userInfo.area; }
    Answer<int> GetSex() const; ///< 0 is a man.
    Answer<QDate> GetBirthday() const;
    int GetAge() const;
    int GetHeight() const { return GetUserInfo().userSigns.stature; } ///< Millimetres.
    int GetWeight() const { return GetUserInfo().userSigns.weight; }  ///< Grams.
    int GetTargetWeek() const { return GetUserInfo().userTarget.weekSportsDays; }
    int GetTargetCalories() const { return GetUserInfo().userTarget.weekBurnCalories; }
    /// These three are indices into the configuration's lists.
    int GetExperienceSports() const;
    QList<int> GetSportPurpose() const;
    QList<int> GetDontMoveParts() const;
    QStringList GetSportPurposeUUIDs() const;
    QString GetGuide() const;
    bool GetUserClusterListPermissions() const;
    bool GetHasGroupInfo() const { return !GetUserInfo().userClusterPermission.isEmpty(); }

    // Each of these sends one change and toasts a failure. The stored profile changes at once, except for the sports
    // sets; a refused nickname is taken back there, the others stay until the next load. `answered` is called once the
    // backend has answered, either way, so that a page reloads the profile only after its change has landed.

    void SaveNickName(const QString& nickName, Action answered = {});
    void SaveUserIcon(const QByteArray& imgData, Action answered = {});
    void SaveSex(int sex, Action answered = {});
    void SaveBirthday(QDate date, Action answered = {});
    void SaveArea(const QString& area, Action answered = {});
    /// Nothing is sent for a height or weight of 0 or less, which counts as refused.
    void SaveHeight(int height, Action answered = {});
    void SaveWeight(int weight, Action answered = {});
    void SaveTargetWeek(int day, Action answered = {});
    void SaveTargetCalories(int calories, Action answered = {});
    void SaveExperienceSports(int index, Action answered = {});
    void SaveSportPurpose(const QList<int>& selectedIndex, Action answered = {});
    void SaveDontMoveParts(const QList<int>& selectedIndex, Action answered = {});
    void SaveRealName(const QString& realName);

    // The system configuration.

    void InitSysConfigta(Action ok = {}, Action fail = {});
    /// Replaces the stored configuration, and chooses the language.
    void WriteSysConfig(const SysConfigList& list);

    AreaProvince GetSysAreaCitys() const;
    ExperienceSports GetSysExperienceSports() const;
    SportPurpose GetSysSportPurpose() const;
    DontMoveParts GetSysDontMoveParts() const;
    MyProducts GetSysIosPayKey() const;
    LanguageList GetLanguageList() const;
    QString GetH5_WhatIsSmartTraining() const { return SysText("h5_WhatIsSmartTraining"); }
    QString GetH5_HeartRateBeltHelp() const { return SysText("h5_HeartRateBeltHelp"); }
    QString GetH5_ScreencastHelp() const { return SysText("h5_ScreencastHelp"); }
    QString GetH5_BestPosition() const { return SysText("h5_BestPosition"); }
    QString GetH5_BluetoothHelp() const { return SysText("h5_BluetoothHelp"); }
    QString GetH5_GroupDataComparison() const { return SysText("h5_GroupDataComparison"); }
    QString GetH5_GroupData() const { return SysText("h5_GroupData"); }
    QString GetH5_ZoneCourseActivities() const { return SysText("h5_ZoneCourseActivities"); }
    QString GetH5_CourseDetailsShareURL() const { return SysText("h5_CourseDetailsShareURL"); }
    QString GetAphorisms() const { return SysText("Aphorisms"); }
    bool GetDisplayOffer() const { return SysText("DisplayOffer") == "1"; }
    bool IsReviewMode() const { return SysText("ReviewMode") == "1"; }

    // The language.

    QString GetLocalAbbData() const;
    void SetLocalAbbData(const QString& abb);
    /// Settles on the stored language, else the device's, else the default one, and loads its dictionary.
    void WriteSysLanguage();
    LanguageItem GetDefLanguage() const;
    bool existLanguage(const QString& lagCode) const;
    void InitLocalization(const QString& abb);
    /// The key itself when the dictionary lacks it. Until a language is settled, the default one serves.
    QString GetLocalization(const QString& key);
    /// Whether the stored configuration holds a dictionary for the language, or the default one, yet.
    bool HasDictionary();

    bool IsConciseMode() const;
    void SetConciseMode(bool isConcise);

signals:
    void SaveRealNameSuccess();

private:
    std::optional<UserInfoVO> ReadProfile() const;
    void StoreProfile(UserInfoVO profile);
    void ChangeProfile(const std::function<void(UserInfoVO&)>& change);
    /// Sends a change that the stored profile took already; a refusal is undone there as `undo` says, and toasted.
    using Send = std::function<void(OnSuccess<ResponseData>, OnFailure)>;
    void SendChange(const Send& send, std::function<void(UserInfoVO&)> undo, const QString& failure, Action answered);
    QString SportsSet(int setType) const;
    OnFailure Toast(const QString& text);
    QString SysText(const QString& name) const;

    Header TokenHeader;
    QMap<QString, QString> LocalizationDic;
};
