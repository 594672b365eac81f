#pragma once

#include "ApiBasics.h"

struct GetCallingByPayeeUuid;
struct GetCouponRecordInfoListByUserUuid;
struct MemberButtonResponse;
struct OrderByBuyMemberResponse;
struct OrderStatusResponse;
struct PayOrderProductInfoResponse;
struct PaymentMethodResponse;
struct PrePayAndSign;
struct SelectMemberShowList;
struct SubscribeAppList;
struct VerifyStatusResponse;

/// Membership, orders, payment and coupons.
namespace KorvatoWebAPI {

using OnOrder = OnSuccess<OrderByBuyMemberResponse>;

void SelectMemberShowList(MobileSystem mobileSystem, OnSuccess<::SelectMemberShowList> ok, OnFailure fail = {});
void SelectMemberShowList(OnSuccess<::SelectMemberShowList> ok, OnFailure fail = {});
void GetMemberButtonInfo(const QString& memberUuid, OnSuccess<MemberButtonResponse> ok, OnFailure fail = {});

/// The payment channels of a membership plan (product type "1") or a course ("2").
void GetPayeeInfoList(MobileSystem mobileSystem, const QString& productType, const QString& productUuid,
                      OnSuccess<PaymentMethodResponse> ok, OnFailure fail = {});
void GetPayeeInfoList(const QString& productType, const QString& productUuid, OnSuccess<PaymentMethodResponse> ok,
                      OnFailure fail = {});
void GetOrderByBuyMember(MobileSystem mobileSystem, const QString& memberUuid, bool isOneself, OnOrder ok,
                         OnFailure fail = {});
void GetOrderByBuyMember(const QString& memberUuid, bool isOneself, OnOrder ok, OnFailure fail = {});
void GetOrderByBuyCourse(MobileSystem mobileSystem, const QString& courseUuid, bool isOneself, OnOrder ok,
                         OnFailure fail = {});
void GetOrderByBuyCourse(const QString& courseUuid, bool isOneself, OnOrder ok, OnFailure fail = {});
void GetCallingByPayeeUuid(const QString& orderUuid, const QString& payeeUuid, OnSuccess<::GetCallingByPayeeUuid> ok,
                           OnFailure fail = {});
void AliPay(const QString& orderUuid, OnSuccess<PrePayAndSign> ok, OnFailure fail = {});
void GetVerifyStatus(const QString& orderUuid, const QString& receipt, OnSuccess<VerifyStatusResponse> ok,
                     OnFailure fail = {});
void GetUserOrderRecords(OnSuccess<PayOrderProductInfoResponse> ok, OnFailure fail = {});
void GetUserOrderStatus(const QString& orderUuid, OnSuccess<OrderStatusResponse> ok, OnFailure fail = {});

void GetCouponRecordInfoListByUserUuid(int pageNum, int pageSize, OnSuccess<::GetCouponRecordInfoListByUserUuid> ok,
                                       OnFailure fail = {});
void MemberCouponUse(const QString& couponUuid, const QString& useUserUuid, OnSuccess<ResponseData> ok,
                     OnFailure fail = {});
void ReceiveCoupon(const QString& redeemCode, OnSuccess<ResponseData> ok, OnFailure fail = {});
void SubscribeAppList(OnSuccess<::SubscribeAppList> ok, OnFailure fail = {});

} // namespace KorvatoWebAPI
