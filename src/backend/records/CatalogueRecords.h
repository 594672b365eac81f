#pragma once

#include "ResponseData.h"

struct HomePageListDataItem {
    QString uuid;
    QString areaType;
    QString rotationPics;
    QString sortNo;
    QString areaName;
    QString areaEnglishName;
};
BOOST_DESCRIBE_STRUCT(HomePageListDataItem, (), (uuid, areaType, rotationPics, sortNo, areaName, areaEnglishName))

struct JHomePageList : ResponsePageData {
    QList<HomePageListDataItem> data;
};
BOOST_DESCRIBE_STRUCT(JHomePageList, (ResponsePageData), (data))

/// A banner.
struct RotationData {
    // What a tap opens, as the backend sends it; 2 and any other value open nothing.
    static constexpr int JumpCourse = 1;
    static constexpr int JumpWebPage = 3;
    static constexpr int JumpMembership = 4;
    static constexpr int JumpActivity = 5;
    static constexpr int JumpGuide = 6;
    // Web pages of these banners open outside the app's page form.
    static constexpr int SystemBrowserPicId = 78;
    static constexpr int WebHostPicId = 69;

    int picId = 0;
    int picType = 0;
    QString picTitle;
    QString picTypeName;
    QString picText;
    QString picUrl;
    int sortNo = 0;
    QString objectId;
    int skipType = 0; ///< One of the jumps above.
    QString skipId;
    QString skipName;
    QString clickNum;
};
BOOST_DESCRIBE_STRUCT(RotationData, (),
                      (picId, picType, picTitle, picTypeName, picText, picUrl, sortNo, objectId, skipType, skipId,
                       skipName, clickNum))

struct JRotationList : ResponsePageData {
    QList<RotationData> data;
};
BOOST_DESCRIBE_STRUCT(JRotationList, (ResponsePageData), (data))

struct CUserSearchLog {
    QStringList systemSearchContents; ///< Suggested words.
    QStringList userSearchContents;   ///< The user's earlier searches.
};
BOOST_DESCRIBE_STRUCT(CUserSearchLog, (), (systemSearchContents, userSearchContents))

struct CUserSearchLogList : ResponsePageData {
    CUserSearchLog data;
};
BOOST_DESCRIBE_STRUCT(CUserSearchLogList, (ResponsePageData), (data))

struct CourseLabelGroupInfo {
    QString coverOssUuidUrl;
    QString groupName;
    int sortNo = 0;
    QString uuid;
};
BOOST_DESCRIBE_STRUCT(CourseLabelGroupInfo, (), (coverOssUuidUrl, groupName, sortNo, uuid))

struct CourseLabelGroupListInfo : ResponsePageData {
    QList<CourseLabelGroupInfo> data;
};
BOOST_DESCRIBE_STRUCT(CourseLabelGroupListInfo, (ResponsePageData), (data))

struct CourseLabelSub {
    QString codeName;
    int isOptFor = 0; ///< 1: selected.
    QString parentCode;
    int sort = 0;
    QString uuid;
};
BOOST_DESCRIBE_STRUCT(CourseLabelSub, (), (codeName, isOptFor, parentCode, sort, uuid))

struct CourseLabel : CourseLabelSub {
    QList<CourseLabelSub> subsets;
};
BOOST_DESCRIBE_STRUCT(CourseLabel, (CourseLabelSub), (subsets))

struct CourseLabelList : ResponsePageData {
    QList<CourseLabel> data;
};
BOOST_DESCRIBE_STRUCT(CourseLabelList, (ResponsePageData), (data))

using CourseLabelTargetListData = CourseLabelSub;

struct CourseLabelTargetList : ResponsePageData {
    QList<CourseLabelTargetListData> data;
};
BOOST_DESCRIBE_STRUCT(CourseLabelTargetList, (ResponsePageData), (data))

/// A course card.
struct CourseToShowInfo {
    QString courseDesc;
    QString courseName;
    QStringList courseShowLabels;
    QStringList courseShowLabelUuids;
    QString courseUuid;
    QString coverOssUuidUrl;
    bool isCollect = false;
    QString teacherNickName;
    QString isPayView; ///< "1": a paid course.
    QString operationCustomLabel;
};
BOOST_DESCRIBE_STRUCT(CourseToShowInfo, (),
                      (courseDesc, courseName, courseShowLabels, courseShowLabelUuids, courseUuid, coverOssUuidUrl,
                       isCollect, teacherNickName, isPayView, operationCustomLabel))

struct CourseToShowListInfo : ResponsePageData {
    QList<CourseToShowInfo> data;
};
BOOST_DESCRIBE_STRUCT(CourseToShowListInfo, (ResponsePageData), (data))
