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
    int picId = 0;
    int picType = 0;
    QString picTitle;
    QString picTypeName;
    QString picText;
    QString picUrl;
    int sortNo = 0;
    QString objectId;
    int skipType = 0; ///< A tap opens 1 a course, 3 a web page, 4 the membership page, 5 an activity, 6 the guide.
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
