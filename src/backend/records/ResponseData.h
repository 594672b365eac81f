#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/describe/class.hpp>

/// The envelope of every reply, and what a failure callback receives.
struct ResponseData {
    QString msg;
    int code = 0; ///< 0 is success. A failure of the request itself carries the HTTP status, or -1.
    bool isFristLogin = false;

    QString ToString() const { return "code:" + QString::number(code) + "msg:" + msg; }
};
BOOST_DESCRIBE_STRUCT(ResponseData, (), (msg, code, isFristLogin))

struct ResponsePageData : ResponseData {
    int totalPage = 0;
    int pageNum = 0;
    int total = 0;
};
BOOST_DESCRIBE_STRUCT(ResponsePageData, (ResponseData), (totalPage, pageNum, total))

struct IntResponse : ResponseData {
    int data = 0;
};
BOOST_DESCRIBE_STRUCT(IntResponse, (ResponseData), (data))

struct FloatResponse : ResponseData {
    float data = 0;
};
BOOST_DESCRIBE_STRUCT(FloatResponse, (ResponseData), (data))

struct StringResponse : ResponseData {
    QString data;
};
BOOST_DESCRIBE_STRUCT(StringResponse, (ResponseData), (data))

struct BoolResponse : ResponseData {
    bool data = false;
};
BOOST_DESCRIBE_STRUCT(BoolResponse, (ResponseData), (data))

struct ImageResponseData : ResponseData {
    QString data; ///< A picture in Base64.
};
BOOST_DESCRIBE_STRUCT(ImageResponseData, (ResponseData), (data))

struct UploadImgResponeData : ResponseData {
    QString fileName;
    QString absUrl; ///< The full address of the stored file.
    QString url;
    QString fileUuId;
};
BOOST_DESCRIBE_STRUCT(UploadImgResponeData, (ResponseData), (fileName, absUrl, url, fileUuId))

using UploadVideoResponeData = UploadImgResponeData;
