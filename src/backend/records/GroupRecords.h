/*
 * Plain reply records for groups and for a group's members. Each reply wraps a list in `data` and
 * inherits the envelope, so an empty list is told from a failure by the code and not by its
 * length.
 */
#pragma once

#include "ResponseData.h"

struct GroupInfo {
    QString clusterUuid;
    QString clusterName;
    QString clusterType; ///< "0" society, "1" campus, "2" enterprise.
    QString coverUrl;
    QStringList roleKeys;
    QStringList permissionKeys;
};
BOOST_DESCRIBE_STRUCT(GroupInfo, (), (clusterUuid, clusterName, clusterType, coverUrl, roleKeys, permissionKeys))

struct GroupToShowListInfo : ResponsePageData {
    QList<GroupInfo> data;
};
BOOST_DESCRIBE_STRUCT(GroupToShowListInfo, (ResponsePageData), (data))

struct GroupMemberInfo {
    QString userUuid;
    QString userHeadOssPath;
    QString realName;
};
BOOST_DESCRIBE_STRUCT(GroupMemberInfo, (), (userUuid, userHeadOssPath, realName))

struct GroupMember : ResponsePageData {
    QList<GroupMemberInfo> data;
};
BOOST_DESCRIBE_STRUCT(GroupMember, (ResponsePageData), (data))
