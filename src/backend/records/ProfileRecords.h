/*
 * Describes who is using the app in two separate records: the login kept on the device, and the
 * profile that arrives in a reply. UserInfoVO gathers the smaller profile records by value, so a
 * new one is complete, with its parts at their defaults. The Boost.Describe lists under the
 * structs give generic code the field names, and a field that is left out of its list is invisible
 * to that code.
 */
#pragma once

#include "ResponseData.h"

/// The login that is kept on the device.
struct UserLoginData {
    // Test it through HasToken and not by emptiness alone, because the "0" left by logging out is
    // not empty.
    QString token;
    QString phoneNumber;
    QString phoneArea;
    QString version; ///< The app's version at the last login; empty after logging out.
    QString channelUuid;
    bool JumpLogin = false; ///< Entered as a guest.

    /// Logging out stores the token "0".
    bool HasToken() const { return !token.isEmpty() && token != "0"; }
};
// HasToken is worked out from the token and so is not listed; only stored fields are.
BOOST_DESCRIBE_STRUCT(UserLoginData, (), (token, phoneNumber, phoneArea, version, channelUuid, JumpLogin))

struct UserInfoDTO {
    // A separate literal that matches the type's name, so renaming the struct does not change it.
    // It is static and not in the described list, and so no part of the record's data.
    static constexpr char SettingName[] = "UserInfoDTO";

    QString guide; ///< "1" shows the beginner's guide.
    QString createdTime;
    QString fristLoginTime;
    QString uuid;
    QString userID;
    QString name; ///< As submitted; checkName is what is shown.
    QString realName;
    QString identityType;
    QString identityCode;
    QString userHeadOssUuid;
    QString userHeadOssPath;
    // Code that reads either field has to expect the mark in the text, and not a bare value.
    QString sex; ///< Like the birthday, marked "#false#" until the user has confirmed it.
    QString birthday;
    QString area;
    QString checkName;
    QString checkRealName;
    QString checkUserHeadOssUuid;
    QString checkUserHeadOssPath;
    QString checkTypes;
    float longitude = 0;
    float latitude = 0;
};
BOOST_DESCRIBE_STRUCT(UserInfoDTO, (),
                      (guide, createdTime, fristLoginTime, uuid, userID, name, realName, identityType, identityCode,
                       userHeadOssUuid, userHeadOssPath, sex, birthday, area, checkName, checkRealName,
                       checkUserHeadOssUuid, checkUserHeadOssPath, checkTypes, longitude, latitude))

struct UserMemberRelationBO {
    static constexpr char SettingName[] = "UserMemberRelationBO";

    QString uuid;
    QString userUuid;
    QString gradeUuid;
    QString openTime;
    QString autoRenew;
    QString expireTime;
    QString state;

    // Only `state` decides; expireTime is not consulted. The empty state of a default record is
    // not "0", so an unfilled record is no member.
    bool IsMember() const { return state == "0"; }
};
BOOST_DESCRIBE_STRUCT(UserMemberRelationBO, (), (uuid, userUuid, gradeUuid, openTime, autoRenew, expireTime, state))

struct UserStatisticsVO {
    static constexpr char SettingName[] = "UserStatisticsVO";

    QString lastLoginDate;
    QString lastPlayDate;
    // The three totals are 64 bits wide, so do not narrow them to int when passing them on.
    qint64 totalPlayTime = 0;
    qint64 totalCalorie = 0;
    qint64 totalInteractTime = 0;
    float avgIntensityRate = 0;
    float avgAccuracyScore = 0;
    int playDayNum = 0;
    int playContinuousDayNum = 0;
    QString isTipVoice;
    QString isTipHeart;
    // HeartDeviceDTO has a field of the same name. Nothing here ties the two together, so a change
    // to one leaves the other as it was.
    QString heartMac;
    int commonNum = 0;
    int interactNum = 0;
    int arNum = 0;
    QString today;
    QString state;
};
BOOST_DESCRIBE_STRUCT(UserStatisticsVO, (),
                      (lastLoginDate, lastPlayDate, totalPlayTime, totalCalorie, totalInteractTime, avgIntensityRate,
                       avgAccuracyScore, playDayNum, playContinuousDayNum, isTipVoice, isTipHeart, heartMac, commonNum,
                       interactNum, arNum, today, state))

struct UserSportsSetDTO {
    static constexpr char SettingName[] = "UserSportsSetDTO";

    int setType = 0;  ///< 1 sport purposes, 2 sports experience, 3 body parts not to strain.
    // For type 1, "0|3|" means the indices 0 and 3. The closing "|" leaves an empty last piece
    // when the text is split, which has to be skipped.
    QString setValue; ///< One number for type 2; otherwise indices, each followed by "|".
};
BOOST_DESCRIBE_STRUCT(UserSportsSetDTO, (), (setType, setValue))

struct UserSignsDTO {
    static constexpr char SettingName[] = "UserSignsDTO";

    // Convert both measures before using them in a formula in metres and kilograms: 1750 and 68000
    // are 1.75 m and 68 kg, which makes a body mass index of about 22.2.
    int stature = 0; ///< Millimetres.
    int weight = 0;  ///< Grams.
    int age = 0;
    float bmiValue = 0;
};
BOOST_DESCRIBE_STRUCT(UserSignsDTO, (), (stature, weight, age, bmiValue))

struct UserTargetDTO {
    static constexpr char SettingName[] = "UserTargetDTO";

    int weekSportsDays = 0;
    int weekBurnCalories = 0;
};
BOOST_DESCRIBE_STRUCT(UserTargetDTO, (), (weekSportsDays, weekBurnCalories))

struct HeartDeviceDTO {
    static constexpr char SettingName[] = "HeartDeviceDTO";

    QString heartName;
    QString heartMac;
};
BOOST_DESCRIBE_STRUCT(HeartDeviceDTO, (), (heartName, heartMac))

struct UserClusterPermission {
    // The keys below hold for this one cluster, so look up the entry by its clusterUuid before
    // testing a permission.
    QString clusterUuid;
    QStringList roleKeys;
    QStringList permissionKeys;
};
BOOST_DESCRIBE_STRUCT(UserClusterPermission, (), (clusterUuid, roleKeys, permissionKeys))

struct UserInfoVO {
    static constexpr char SettingName[] = "UserInfoVO";

    UserInfoDTO userInfo;
    QString userLanguageCode;
    UserMemberRelationBO userMemberRelation;
    UserStatisticsVO userStatistics;
    // Each entry tells by its setType how its value is to be read, so pick entries by that and not
    // by position.
    QList<UserSportsSetDTO> userSportsSetList;
    UserSignsDTO userSigns;
    UserTargetDTO userTarget;
    HeartDeviceDTO heartDevice;
    QList<UserClusterPermission> userClusterPermission;
};
BOOST_DESCRIBE_STRUCT(UserInfoVO, (),
                      (userInfo, userLanguageCode, userMemberRelation, userStatistics, userSportsSetList, userSigns,
                       userTarget, heartDevice, userClusterPermission))

/// The profile: its body stays out of every message.
struct UserInfo : ResponsePageData {
    // The base envelopes do not declare this constant, so generic code has to test whether a reply
    // type has it before reading it.
    static constexpr bool HoldsPersonalData = true;
    UserInfoVO data;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (ResponsePageData), (data))
