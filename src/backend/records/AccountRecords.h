#pragma once

#include "ResponseData.h"

#include <optional>

/// On success `msg` is the login token, and `isFristLogin` marks a new account.
struct JLogin : ResponseData {
    static constexpr bool HoldsToken = true;
};
BOOST_DESCRIBE_STRUCT(JLogin, (ResponseData), ())

struct SendVerificationCode : ResponsePageData {
    std::optional<QString> data;
};
BOOST_DESCRIBE_STRUCT(SendVerificationCode, (ResponsePageData), (data))

struct AreaCode {
    QString countryCode;
    QString countryChinese;
    QString countryEnglish;
    QString phoneCode;
};
BOOST_DESCRIBE_STRUCT(AreaCode, (), (countryCode, countryChinese, countryEnglish, phoneCode))

struct AreaCodeData : ResponseData {
    QList<AreaCode> data;
};
BOOST_DESCRIBE_STRUCT(AreaCodeData, (ResponseData), (data))

struct UserWeight {
    QString date;
    int weight = 0; ///< Grams.
};
BOOST_DESCRIBE_STRUCT(UserWeight, (), (date, weight))

struct UserWeightChange : ResponsePageData {
    QList<UserWeight> data;
};
BOOST_DESCRIBE_STRUCT(UserWeightChange, (ResponsePageData), (data))

/// An open session of the app in the foreground.
struct InsertUserOnlineTime {
    QString uuid;
    QString onlineEndTime;

    /// Throws when the end time is no date and time.
    void AddOnlineEndTime(double seconds);
};
BOOST_DESCRIBE_STRUCT(InsertUserOnlineTime, (), (uuid, onlineEndTime))

struct InsertUserOnlineTimeOpenResponse : ResponseData {
    std::optional<InsertUserOnlineTime> data;
};
BOOST_DESCRIBE_STRUCT(InsertUserOnlineTimeOpenResponse, (ResponseData), (data))
