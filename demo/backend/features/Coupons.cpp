/*
 * Redeems codes into coupon rows and spends those rows on courses or membership days. The database
 * holds what a user has done with a coupon, while the content's offer, looked up by redeemCode,
 * says what it is worth; ListCoupons and UseMemberCoupon join the two. Redeem creates the row, and
 * MarkAsUsed closes it, at once for a course or later through UseMemberCoupon. The state is
 * computed on reading and not stored.
 */
#include "Features.h"

namespace {

// Used is tested before expired, so a coupon spent in time stays '1' after its end date. The text
// ends in its WHERE clause, so callers can append a condition or an order.
const QString WithState =
    "SELECT *, CASE WHEN useTime != '' THEN '1' WHEN validityEndTime < datetime('now', 'localtime')"
    " THEN '2' ELSE '0' END AS useState FROM coupons WHERE user = ?";

QJsonObject Offer(Call& call, const QJsonValue& code)
{
    return Find(call.content.List("coupons"), "redeemCode", code);
}

void MarkAsUsed(Call& call, const QString& uuid)
{
    call.db.Run("UPDATE coupons SET useTime = datetime('now', 'localtime') WHERE uuid = ?", {uuid});
}

Response ListCoupons(Call& call)
{
    return call.Page(call.db.All(WithState + " ORDER BY rowid DESC", {call.user}), [&](const QJsonObject& coupon) {
        return Merged(
            Pick(Offer(call, coupon["redeemCode"]), {"couponName", "couponIcon", "couponExplain", "couponType"}),
            Pick(coupon, {"uuid", "useTime", "useState", "validityStartTime", "validityEndTime"}));
    });
}

/// A course coupon takes effect at once; a membership coupon waits in the caller's list.
Response Redeem(Call& call)
{
    const QString code = call.Text("redeemCode").trimmed().toUpper();
    const QJsonObject offer = Offer(call, code);
    if (offer.isEmpty())
        throw Refusal{Say("This redeem code is not valid.", "兑换码无效。")};
    const QString uuid = NewUuid();
    // A repeated code inserts no row, and the zero count becomes the refusal. This precedes the
    // grant below, so a refused code unlocks nothing.
    if (!call.db.Run("INSERT OR IGNORE INTO coupons (uuid, user, redeemCode) VALUES (?, ?, ?)",
                     {uuid, call.user, code}))
        throw Refusal{Say("You have already redeemed this code.", "您已兑换过该兑换码。")};

    QJsonValue note = Say("You will find it under your coupons.", "可在“我的优惠券”中使用。");
    if (offer.contains("courseUuid")) {
        GrantCourse(call, call.user, offer["courseUuid"].toString());
        MarkAsUsed(call, uuid);
        note = Say("The course is now unlocked.", "课程已解锁。");
    }
    const QJsonArray lines{Say("Redeemed", "兑换成功"), offer["couponName"], note};
    return call.Reply({{"msg", call.Presented(lines).toVariant().toStringList().join('|')}});
}

Response UseMemberCoupon(Call& call)
{
    // Whatever their names say, couponUuid carries the coupon's type and useUserUuid the coupon's own uuid.
    const QString type = call.Text("couponUuid");
    const QString uuid = call.Text("useUserUuid");
    const QJsonObject coupon = call.db.Row(WithState + " AND uuid = ?", {call.user, uuid});
    const QJsonObject offer = Offer(call, coupon["redeemCode"]);
    // Used and expired coupons fail the first test, and so does a coupon without a useState, since
    // an absent value is not "0" either.
    if (coupon["useState"] != "0" || offer["couponType"] != type)
        throw Refusal{Say("This coupon cannot be used.", "该优惠券不可用。")};
    MarkAsUsed(call, uuid);
    ExtendMembership(call, call.user, offer["days"].toInt());
    return call.Reply({{"msg", Say("The days have been added to your membership.", "会员时长已到账。")}});
}

} // namespace

Routes CouponRoutes()
{
    return {
        {Get, "/vexo-shop-api/coupon/getCouponRecordInfoListByUserUuid", Token, ListCoupons},
        {Get, "/vexo-shop-api/coupon/receiveCoupon", Token, Redeem},
        {Get, "/vexo-shop-api/coupon/memberCouponUse", Token, UseMemberCoupon},
    };
}
