/*
 * Holds the backend's replies on app versions, help entries, feedback types and guides as plain
 * structs. Each reply type inherits the common part of a reply from ResponseData or
 * ResponsePageData and, where it has a payload, adds it as `data`. The BOOST_DESCRIBE_STRUCT line
 * after a struct hands its bases and fields to compile-time reflection, so that generic code can
 * walk them by name. A field added to a struct but not to that line stays invisible to such code.
 */
#pragma once

#include "ResponseData.h"

struct CheckVersionData {
    QString versionNo;
    QString androidUrl;
    QString iosUrl;
    QString versionDescription;
    QString updateType; ///< "0" makes the update mandatory.
};
// Reflection reports the fields under the names listed here, so renaming one also changes the name
// that generic code sees.
BOOST_DESCRIBE_STRUCT(CheckVersionData, (), (versionNo, androidUrl, iosUrl, versionDescription, updateType))

struct CheckVersion : ResponsePageData {
    CheckVersionData data;
};
// The base is listed as well; without it, a walk over the bases would miss the inherited reply
// fields.
BOOST_DESCRIBE_STRUCT(CheckVersion, (ResponsePageData), (data))

struct VersionListData {
    // Numbers start at 0 explicitly, since a plain int member could otherwise be left
    // indeterminate; a QString starts empty by itself.
    int id = 0;
    QString versionNo;
    QString versionName;
    QString versionStatus;
    QString updateType;
    QString fileOssUuid;
    QString versionDescription;
    int downloadCount = 0;
    QString deviceBrand;
    QString systemModel;
    QString systemVersion;
    QString agentCode;
    QString createUserUuid;
    QString createTime;
    QString updateUserUuid;
    QString updateTime;
    QString validity;
};
BOOST_DESCRIBE_STRUCT(VersionListData, (),
                      (id, versionNo, versionName, versionStatus, updateType, fileOssUuid, versionDescription,
                       downloadCount, deviceBrand, systemModel, systemVersion, agentCode, createUserUuid, createTime,
                       updateUserUuid, updateTime, validity))

struct VersionList : ResponsePageData {
    QList<VersionListData> data;
};
BOOST_DESCRIBE_STRUCT(VersionList, (ResponsePageData), (data))

struct FaqTypeListDataItem {
    int typeId = 0;
    QString typeName;
    QString typeUrl;
    int sortNo = 0;
    QString fileOssUuid;
};
BOOST_DESCRIBE_STRUCT(FaqTypeListDataItem, (), (typeId, typeName, typeUrl, sortNo, fileOssUuid))

struct FaqTypeList : ResponsePageData {
    QList<FaqTypeListDataItem> data;
};
BOOST_DESCRIBE_STRUCT(FaqTypeList, (ResponsePageData), (data))

struct FaqInfoListDataItem {
    int fqId = 0;
    QString fqDesc; ///< The entry's body, in HTML.
    int sortNo = 0;
    QString fqTitle;
    int fqType = 0;
    QString typeName;
};
BOOST_DESCRIBE_STRUCT(FaqInfoListDataItem, (), (fqId, fqDesc, sortNo, fqTitle, fqType, typeName))

struct FaqInfoList : ResponsePageData {
    QList<FaqInfoListDataItem> data;
};
BOOST_DESCRIBE_STRUCT(FaqInfoList, (ResponsePageData), (data))

struct FeedbackTypeListDataItem {
    QString uuid;
    QString typeName;
    int sortNo = 0;
};
BOOST_DESCRIBE_STRUCT(FeedbackTypeListDataItem, (), (uuid, typeName, sortNo))

struct FeedbackTypeList : ResponsePageData {
    QList<FeedbackTypeListDataItem> data;
};
BOOST_DESCRIBE_STRUCT(FeedbackTypeList, (ResponsePageData), (data))

struct SaveFeedbackUserRecord : ResponseData {};
// Adds no field, but still names its base, so that reflection reaches the common reply fields.
BOOST_DESCRIBE_STRUCT(SaveFeedbackUserRecord, (ResponseData), ())

struct GuideListData {
    QString associatedItemCover;
    QString associatedItemName;
    QString associatedItemUuid;
    QString associatedItemPlayUrl;
    QString guideType; ///< "0" or empty: a course; "1": a game.
    // Text, unlike the numeric `sortNo` of the other records: compared as it stands, "10" comes
    // before "9".
    QString sort;
    QString uuid;
    int pkId = 0;
};
BOOST_DESCRIBE_STRUCT(GuideListData, (),
                      (associatedItemCover, associatedItemName, associatedItemUuid, associatedItemPlayUrl, guideType,
                       sort, uuid, pkId))

struct GuideList : ResponseData {
    QList<GuideListData> data;
};
BOOST_DESCRIBE_STRUCT(GuideList, (ResponseData), (data))
