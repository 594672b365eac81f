#pragma once

#include "ResponseData.h"

#include <memory>

struct DetectRedis;

struct TKorvatoCourse {
    QString uuid;
    QString courseName;
    QString courseDifficulty;
    QString courseDesc;
    QString courseDetail;
    QString isPayView;
    QString coverFileUrl;
    float totalCalorie = 0;
    float totalDuration = 0; ///< Minutes.
    QString teacherName;
    QString nickName;
    QString sex;
    QString teacherFileUrl;
    QString teacherDesc;

    bool IsPayCourse() const { return isPayView == "1"; }
};
BOOST_DESCRIBE_STRUCT(TKorvatoCourse, (),
                      (uuid, courseName, courseDifficulty, courseDesc, courseDetail, isPayView, coverFileUrl,
                       totalCalorie, totalDuration, teacherName, nickName, sex, teacherFileUrl, teacherDesc))

/// A teaching clip.
struct TKorvatoVideoResolveTeaching {
    QString title;
    QString duration;
    QString detail;
    QString endTime;
    QString startTime;
    int sortNo = 0;
    QString fileUrl;
    QString coverUrl;

    QString GetFormatDuration() const;
};
BOOST_DESCRIBE_STRUCT(TKorvatoVideoResolveTeaching, (),
                      (title, duration, detail, endTime, startTime, sortNo, fileUrl, coverUrl))

/// One section of a course.
struct TKorvatoVideo {
    QString uuid;
    QString videoName;
    QString videoDifficulty;
    QString duration; ///< A time span, such as "00:05:30".
    int sortNo = 0;
    QString videoType;
    QString videoFileUrl;
    QString videoCoverFileUrl;
    QString isRank;
    QString calorie;
    QList<TKorvatoVideoResolveTeaching> videoResolveTeachingList;

    /// Minutes and seconds, as in 05'30''; the duration as it stands when it is no time span.
    QString GetFormatDuration() const;
    bool haveRank() const { return isRank == "0"; }
    bool HasNomrialMode() const { return videoType.contains('0'); }
    bool HasSmartMode() const { return videoType.contains('1'); }
    bool HasARMode() const { return videoType.contains('2'); }
};
BOOST_DESCRIBE_STRUCT(TKorvatoVideo, (),
                      (uuid, videoName, videoDifficulty, duration, sortNo, videoType, videoFileUrl, videoCoverFileUrl,
                       isRank, calorie, videoResolveTeachingList))

struct CourseDetailsInfo {
    TKorvatoCourse courseInfo;
    QList<TKorvatoVideo> videoList;
    QString watchStatus;
    QStringList userAvatarUrlList;
    QString heartMac;
};
BOOST_DESCRIBE_STRUCT(CourseDetailsInfo, (), (courseInfo, videoList, watchStatus, userAvatarUrlList, heartMac))

struct CourseDetailsResponseData : ResponsePageData {
    CourseDetailsInfo data;
};
BOOST_DESCRIBE_STRUCT(CourseDetailsResponseData, (ResponsePageData), (data))

/// A video's address for each picture width.
struct VideoUrls {
    QString url3840;
    QString url1920;
    QString url1280;
    QString url854;
    QString url640;
};
BOOST_DESCRIBE_STRUCT(VideoUrls, (), (url3840, url1920, url1280, url854, url640))

struct CourseVideoUrls : ResponsePageData {
    VideoUrls data;
};
BOOST_DESCRIBE_STRUCT(CourseVideoUrls, (ResponsePageData), (data))

struct SSIResponeData : ResponsePageData {
    std::shared_ptr<DetectRedis> data; ///< Never null on success; shared because it runs to tens of megabytes.
};
BOOST_DESCRIBE_STRUCT(SSIResponeData, (ResponsePageData), (data))

/// The envelope's `msg` holds the button's lines, separated by "|".
struct CourseButtonType : ResponseData {
    // The kinds of start button, as the backend sends them.
    static inline const QString Start = QStringLiteral("1");
    static inline const QString Redeem = QStringLiteral("2"); ///< A redeem code must be entered.
    static inline const QString BuyCourse = QStringLiteral("3");
    static inline const QString BuyMembership = QStringLiteral("4");

    QString type; ///< One of the kinds above; any other shows the caption alone.
};
BOOST_DESCRIBE_STRUCT(CourseButtonType, (ResponseData), (type))

struct AuthorityInfo {
    // The user's rights on a course, as the backend sends them.
    static constexpr int Free = 0;     ///< May start.
    static constexpr int Entitled = 1; ///< May start.
    static constexpr int Trial = 2;    ///< May start after a notice of the plays left.
    static constexpr int Denied = 3;   ///< May not start; the notice says why.

    int type = Free;
    QString msg;
};
BOOST_DESCRIBE_STRUCT(AuthorityInfo, (), (type, msg))

struct CourseAuthorityInfo : ResponseData {
    AuthorityInfo data;
};
BOOST_DESCRIBE_STRUCT(CourseAuthorityInfo, (ResponseData), (data))
