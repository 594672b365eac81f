/*
 * Holds the replies of the shop: membership plans, the button that starts a purchase, ways to pay,
 * orders and their state, coupons and subscriptions. An order is followed by its orderUuid, which
 * comes with the new order and appears again in its status and in the list of paid products. Kinds
 * and states are short texts and not enums, so an unknown value arrives unchanged and the reader
 * has to decide what to do with it. Each reply adds the envelope to a payload, which is a record,
 * a list, a text or, for the order status, an optional.
 */
#pragma once

#include "ResponseData.h"

#include <optional>

/// A membership plan.
struct SelectMemberShowListData {
    QString buyDesc;
    QStringList images;
    QString isAutoRenew;
    QString memberIntro;
    QString memberName;
    // The two prices differ in type: this one can hold fractions, signPrice only whole numbers.
    // Convert deliberately when comparing them.
    float price = 0;
    int signPrice = 0;
    QString uuid;
};
BOOST_DESCRIBE_STRUCT(SelectMemberShowListData, (),
                      (buyDesc, images, isAutoRenew, memberIntro, memberName, price, signPrice, uuid))

struct SelectMemberShowList : ResponsePageData {
    QList<SelectMemberShowListData> data;
};
BOOST_DESCRIBE_STRUCT(SelectMemberShowList, (ResponsePageData), (data))

struct PopupInfo {
    QString popupContent;
    QString popupTitle;
    // Styles the pop-up only; what pressing the button does is decided by buttonType in
    // MemberButtonResponseData.
    QString popupType; ///< "1" information, "2" error, "3" warning.
    QString popupButtonContent;
};
BOOST_DESCRIBE_STRUCT(PopupInfo, (), (popupContent, popupTitle, popupType, popupButtonContent))

struct MemberButtonResponseData {
    QString buttonContent;
    QString buttonType; ///< "1" starts a purchase, "2" shows the pop-up's content as a toast, "3" does nothing.
    // Held by value, so it exists for every buttonType. Its texts are empty unless they were
    // filled, so look at buttonType before showing them.
    PopupInfo popupInfo;
};
BOOST_DESCRIBE_STRUCT(MemberButtonResponseData, (), (buttonContent, buttonType, popupInfo))

struct MemberButtonResponse : ResponsePageData {
    MemberButtonResponseData data;
};
BOOST_DESCRIBE_STRUCT(MemberButtonResponse, (ResponsePageData), (data))

struct PaymentMethod {
    QString payIconPath;
    QString payeeName;
    QString payeeCode;
    int sortNo = 0;
    QString uuid;
};
BOOST_DESCRIBE_STRUCT(PaymentMethod, (), (payIconPath, payeeName, payeeCode, sortNo, uuid))

struct PaymentMethodResponse : ResponsePageData {
    QList<PaymentMethod> data;
};
BOOST_DESCRIBE_STRUCT(PaymentMethodResponse, (ResponsePageData), (data))

/// A new order, for a membership or a course.
struct OrderByBuyMember {
    // Keep this after ordering: OrderStatus carries the same identifier, which ties a status to
    // its order.
    QString orderUuid;
    float payAmount = 0;
};
BOOST_DESCRIBE_STRUCT(OrderByBuyMember, (), (orderUuid, payAmount))

struct OrderByBuyMemberResponse : ResponsePageData {
    OrderByBuyMember data;
};
BOOST_DESCRIBE_STRUCT(OrderByBuyMemberResponse, (ResponsePageData), (data))

struct GetCallingByPayeeUuidData {
    // Check this before using `value`, which is to be opened as a page only for "1".
    QString type; ///< "1": the value is the address of a payment page.
    QString value;
    QString payProductId;
};
BOOST_DESCRIBE_STRUCT(GetCallingByPayeeUuidData, (), (type, value, payProductId))

struct GetCallingByPayeeUuid : ResponseData {
    GetCallingByPayeeUuidData data;
};
BOOST_DESCRIBE_STRUCT(GetCallingByPayeeUuid, (ResponseData), (data))

struct PrePayAndSign : ResponseData {
    // Pass it on unchanged, because a signature covers the exact text, and even a changed space or
    // order of fields can make it invalid.
    QString data; ///< The signed order for the payment plug-in.
};
BOOST_DESCRIBE_STRUCT(PrePayAndSign, (ResponseData), (data))

struct VerifyStatus {
    QString status;
    QString productId;

    // Success is the text "0". A default record has an empty status and so does not count as
    // verified.
    bool IsVerifySuccess() const { return status == "0"; }
};
BOOST_DESCRIBE_STRUCT(VerifyStatus, (), (status, productId))

struct VerifyStatusResponse : ResponseData {
    VerifyStatus data;
};
BOOST_DESCRIBE_STRUCT(VerifyStatusResponse, (ResponseData), (data))

struct OrderStatus {
    QString orderUuid;
    // Test the named values before falling back to failure. An empty text, as in a default record,
    // also lands in that last case.
    QString payStatus; ///< "1" not paid, "2" paid, "4" timed out; anything else failed.
};
BOOST_DESCRIBE_STRUCT(OrderStatus, (), (orderUuid, payStatus))

struct OrderStatusResponse : ResponseData {
    // Optional, so that a reply without an order differs from an order whose payStatus is empty,
    // which would read as failed. Check that it holds a value before reading it.
    std::optional<OrderStatus> data;
};
BOOST_DESCRIBE_STRUCT(OrderStatusResponse, (ResponseData), (data))

struct PayOrderProductInfo {
    float actualPayAmount = 0;
    QString monetaryUnit;
    QString orderProductName;
    QString orderProductTitleImg;
    // Tells what was bought, while transactionStatus tells how it ended; the same digit means
    // different things in the two fields.
    QString orderType; ///< "1" goods, "2" membership, "3" course, "4" virtual goods, "5" special area.
    QString orderUuid;
    QString payTime;
    QString payeeName;
    QString transactionStatus; ///< "1" successful, "2" unsubscribed.
};
BOOST_DESCRIBE_STRUCT(PayOrderProductInfo, (),
                      (actualPayAmount, monetaryUnit, orderProductName, orderProductTitleImg, orderType, orderUuid,
                       payTime, payeeName, transactionStatus))

struct PayOrderProductInfoResponse : ResponseData {
    QList<PayOrderProductInfo> data;
};
BOOST_DESCRIBE_STRUCT(PayOrderProductInfoResponse, (ResponseData), (data))

struct GetCouponRecordInfoListByUserUuidDataItem {
    QString uuid;
    QString couponName;
    QString couponIcon;
    QString couponExplain;
    QString couponType;
    QString useTime;
    // Compare with "2" exactly. The validity times are separate fields, so a coupon that is not
    // used can still be outside its period.
    QString useState; ///< "2": used.
    QString validityStartTime;
    QString validityEndTime;
};
BOOST_DESCRIBE_STRUCT(GetCouponRecordInfoListByUserUuidDataItem, (),
                      (uuid, couponName, couponIcon, couponExplain, couponType, useTime, useState, validityStartTime,
                       validityEndTime))

struct GetCouponRecordInfoListByUserUuid : ResponsePageData {
    QList<GetCouponRecordInfoListByUserUuidDataItem> data;
};
BOOST_DESCRIBE_STRUCT(GetCouponRecordInfoListByUserUuid, (ResponsePageData), (data))

struct SubscribeAppListItem {
    int pkId = 0;
    QString uuid;
    QString createdBy;
    QString createdTime;
    QString updatedBy;
    QString updatedTime;
    QString validity;
    QString userUuid;
    // Eleven-digit numbers do not fit into 32 bits, whose largest signed value is 2147483647. As a
    // number it keeps no leading zeros and no plus sign.
    qint64 phone = 0;
    QString memberSpuUuid;
    QString userMemberRenewId;
    QString auditStatus;
    QString auditTime;
    QString orderTime;
    QString subscribeName;
    QString spuUuid;
    QString expiresDate;
    QString autoRenew;
};
BOOST_DESCRIBE_STRUCT(SubscribeAppListItem, (),
                      (pkId, uuid, createdBy, createdTime, updatedBy, updatedTime, validity, userUuid, phone,
                       memberSpuUuid, userMemberRenewId, auditStatus, auditTime, orderTime, subscribeName, spuUuid,
                       expiresDate, autoRenew))

struct SubscribeAppList : ResponsePageData {
    QList<SubscribeAppListItem> data;
};
BOOST_DESCRIBE_STRUCT(SubscribeAppList, (ResponsePageData), (data))
