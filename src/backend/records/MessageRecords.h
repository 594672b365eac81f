/*
 * Carries messages at three levels of detail: the message types with their unread count, the
 * messages themselves, and the content of a single message. Each level has a payload record and a
 * reply that adds the envelope; the first two replies hold lists, the last one record.
 */
#pragma once

#include "ResponseData.h"

struct UserMessageType {
    QString messageTypeIconPath;
    QString messageTypeName;
    QString messageTypeUuid;
    QString newestMessageSendTime;
    QString newestTitle;
    int unreadMessageNumber = 0;
};
BOOST_DESCRIBE_STRUCT(UserMessageType, (),
                      (messageTypeIconPath, messageTypeName, messageTypeUuid, newestMessageSendTime, newestTitle,
                       unreadMessageNumber))

struct UserMessageTypeListVO : ResponsePageData {
    QList<UserMessageType> data;
};
BOOST_DESCRIBE_STRUCT(UserMessageTypeListVO, (ResponsePageData), (data))

struct UserMessage {
    QString messageSendTime;
    QString messageUuid;
    QString picturePath;
    QString readState;
    QString title;
    QString isHaveContent; ///< "1": there is a detail to open.
};
BOOST_DESCRIBE_STRUCT(UserMessage, (), (messageSendTime, messageUuid, picturePath, readState, title, isHaveContent))

struct UserMessageListVO : ResponsePageData {
    QList<UserMessage> data;
};
BOOST_DESCRIBE_STRUCT(UserMessageListVO, (ResponsePageData), (data))

struct UserMessageDetail {
    QString content;
    // Read this before `content`, since the same string is handled differently for each value. A
    // default record counts as HTML.
    int type = 0; ///< The content is 0 HTML, 1 a web address, 2 JSON that names a course.
};
BOOST_DESCRIBE_STRUCT(UserMessageDetail, (), (content, type))

struct UserMessageDetailVO : ResponsePageData {
    UserMessageDetail data;
};
BOOST_DESCRIBE_STRUCT(UserMessageDetailVO, (ResponsePageData), (data))
