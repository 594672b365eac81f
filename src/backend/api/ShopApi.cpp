#include "ShopApi.h"

#include "Operation.h"
#include "backend/records/ShopRecords.h"

#include <QUrl>

namespace KorvatoWebAPI {

namespace {

HttpForm OrderForm(MobileSystem mobileSystem, HttpForm::Field product, bool isOneself)
{
    return {
        {"buyNumber", "1"}, {"isOneself", isOneself ? "1" : "2"}, product, {"mobileSystem", ToString(mobileSystem)}};
}

} // namespace

void SelectMemberShowList(MobileSystem mobileSystem, OnSuccess<::SelectMemberShowList> ok, OnFailure fail)
{
    const HttpForm form{{"mobileSystem", ToString(mobileSystem)}};
    Get("/vexo-shop-api/member/show/selectMemberShowList", form, Token, ok, fail);
}

void SelectMemberShowList(OnSuccess<::SelectMemberShowList> ok, OnFailure fail)
{
    SelectMemberShowList(CurrentMobileSystem, ok, fail);
}

void GetMemberButtonInfo(const QString& memberUuid, OnSuccess<MemberButtonResponse> ok, OnFailure fail)
{
    Get("/vexo-shop-api/member/show/getMemberButtonInfo", HttpForm{{"memberUuid", memberUuid}}, Token, ok, fail);
}

void GetPayeeInfoList(MobileSystem mobileSystem, const QString& productType, const QString& productUuid,
                      OnSuccess<PaymentMethodResponse> ok, OnFailure fail)
{
    const HttpForm form{
        {"productType", productType}, {"productUuid", productUuid}, {"mobileSystem", ToString(mobileSystem)}};
    Post("/vexo-shop-api/order/getPayeeInfoList", form, Token, ok, fail);
}

void GetPayeeInfoList(const QString& productType, const QString& productUuid, OnSuccess<PaymentMethodResponse> ok,
                      OnFailure fail)
{
    GetPayeeInfoList(CurrentMobileSystem, productType, productUuid, ok, fail);
}

void GetOrderByBuyMember(MobileSystem mobileSystem, const QString& memberUuid, bool isOneself, OnOrder ok,
                         OnFailure fail)
{
    const HttpForm form = OrderForm(mobileSystem, {"memberUuid", memberUuid}, isOneself);
    Post("/vexo-shop-api/order/getOrderByBuyMember", form, Token, ok, fail);
}

void GetOrderByBuyMember(const QString& memberUuid, bool isOneself, OnOrder ok, OnFailure fail)
{
    GetOrderByBuyMember(CurrentMobileSystem, memberUuid, isOneself, ok, fail);
}

void GetOrderByBuyCourse(MobileSystem mobileSystem, const QString& courseUuid, bool isOneself, OnOrder ok,
                         OnFailure fail)
{
    const HttpForm form = OrderForm(mobileSystem, {"courseUuid", courseUuid}, isOneself);
    Post("/vexo-shop-api/order/getOrderByBuyCourse", form, Token, ok, fail);
}

void GetOrderByBuyCourse(const QString& courseUuid, bool isOneself, OnOrder ok, OnFailure fail)
{
    GetOrderByBuyCourse(CurrentMobileSystem, courseUuid, isOneself, ok, fail);
}

void GetCallingByPayeeUuid(const QString& orderUuid, const QString& payeeUuid, OnSuccess<::GetCallingByPayeeUuid> ok,
                           OnFailure fail)
{
    const HttpForm form{{"orderUuid", orderUuid}, {"payeeUuid", payeeUuid}};
    Post("/vexo-shop-api/order/getCallingByPayeeUuid", form, Token, ok, fail);
}

void AliPay(const QString& orderUuid, OnSuccess<PrePayAndSign> ok, OnFailure fail)
{
    Post("/vexo-shop-api/aliPay/prePayAndSign", HttpForm{{"orderUuid", orderUuid}}, Token, ok, fail);
}

void GetVerifyStatus(const QString& orderUuid, const QString& receipt, OnSuccess<VerifyStatusResponse> ok,
                     OnFailure fail)
{
    const HttpForm form{{"orderUuid", orderUuid}, {"receipt", receipt}};
    Post("/vexo-shop-api/ios/getVerifyStatus", form, Token, ok, fail);
}

void GetUserOrderRecords(OnSuccess<PayOrderProductInfoResponse> ok, OnFailure fail)
{
    Post("/vexo-shop-api/order/getUserOrderRecords", NoForm, Token, ok, fail);
}

void GetUserOrderStatus(const QString& orderUuid, OnSuccess<OrderStatusResponse> ok, OnFailure fail)
{
    // No escape stops these two from leading to another path.
    if (orderUuid == "." || orderUuid == "..")
        return Refuse("Not an order: " + orderUuid, fail);
    const QString path = "/vexo-shop-api/order/getOrderStatus/" + QUrl::toPercentEncoding(orderUuid);
    Get(path, HttpForm{{"orderUuid", orderUuid}}, Token, ok, fail);
}

void GetCouponRecordInfoListByUserUuid(int pageNum, int pageSize, OnSuccess<::GetCouponRecordInfoListByUserUuid> ok,
                                       OnFailure fail)
{
    const HttpForm form{{"pageNum", pageNum}, {"pageSize", pageSize}};
    Get("/vexo-shop-api/coupon/getCouponRecordInfoListByUserUuid", form, Token, ok, fail);
}

void MemberCouponUse(const QString& couponUuid, const QString& useUserUuid, OnSuccess<ResponseData> ok, OnFailure fail)
{
    const HttpForm form{{"couponUuid", couponUuid}, {"useUserUuid", useUserUuid}};
    Get("/vexo-shop-api/coupon/memberCouponUse", form, Token, ok, fail);
}

void ReceiveCoupon(const QString& redeemCode, OnSuccess<ResponseData> ok, OnFailure fail)
{
    Get("/vexo-shop-api/coupon/receiveCoupon", HttpForm{{"redeemCode", redeemCode}}, Token, ok, fail);
}

void SubscribeAppList(OnSuccess<::SubscribeAppList> ok, OnFailure fail)
{
    Get("/vexo-api/subscribe/appList", NoForm, Token, ok, fail);
}

} // namespace KorvatoWebAPI
