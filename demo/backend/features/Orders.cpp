/*
 * Sells memberships and courses, from listing the plans to delivering what was paid for. An order
 * starts in CreateOrder as a row of the orders table, StartPayment then notes the payment channel
 * on that row, and SettlePayment marks it paid and grants the course or the membership days. These
 * steps share no state but the row, so they can come in separate requests and are tied together by
 * orderUuid. Handlers stop a request by throwing a Refusal.
 */
#include "Features.h"

namespace {

// These texts are stored in orderType and payStatus and compared again when an order is settled or
// listed, so a changed value would no longer match the rows already written.
const QString MembershipOrder = "2";
const QString CourseOrder = "3";
const QString Paid = "2";

Response ListPlans(Call& call)
{
    call.Require({"mobileSystem"});
    return call.List(call.content.List("plans"));
}

// Members and others see the same price under a different verb. The 'g' format drops trailing
// zeros, so a price of 25.5 reads "¥25.5" and 30.0 reads "¥30".
Response PlanButton(Call& call)
{
    // The price as the app writes prices: no zeros after the point.
    const QString price = " · ¥" + QString::number(call.Item("plans", "memberUuid").value("price").toDouble(), 'g', 10);
    const QJsonObject caption =
        IsMember(call) ? Say("Renew" + price, "立即续费" + price) : Say("Join now" + price, "立即开通" + price);
    const QJsonObject noPopup{{"popupContent", ""}, {"popupTitle", ""}, {"popupType", "1"}, {"popupButtonContent", ""}};
    return call.Data(QJsonObject{{"buttonContent", caption}, {"buttonType", "1"}, {"popupInfo", noPopup}});
}

Response ListPayees(Call& call)
{
    call.Require({"productType", "productUuid", "mobileSystem"});
    return call.List(call.content.List("payees"));
}

Response CreateOrder(Call& call, const QString& type, const QJsonObject& product)
{
    call.Require({"buyNumber", "isOneself", "mobileSystem"});
    // An empty product has no price either, so it is refused here too, before any row is written.
    if (!product.contains("price"))
        throw Refusal{Say("This is not for sale.", "该商品不可购买。")};
    const QString uuid = NewUuid();
    // The price is copied into the order, so a later price change in the content does not alter
    // what StartPayment asks for. payStatus is not set here and takes the table's own default.
    call.db.Run("INSERT INTO orders (orderUuid, user, orderType, product, amount) VALUES (?, ?, ?, ?, ?)",
                {uuid, call.user, type, product["uuid"].toString(), product["price"].toDouble()});
    return call.Data(QJsonObject{{"orderUuid", uuid}, {"payAmount", product["price"]}});
}

Response OrderMembership(Call& call)
{
    return CreateOrder(call, MembershipOrder, call.Item("plans", "memberUuid"));
}

Response OrderCourse(Call& call)
{
    // Ownership is checked before CreateOrder, so ordering a course the caller owns leaves no row
    // behind.
    if (OwnsCourse(call, call.Text("courseUuid")))
        throw Refusal{Say("You already have this course.", "您已拥有该课程。")};
    return CreateOrder(call, CourseOrder, call.Item("courses", "courseUuid"));
}

QJsonObject OwnOrder(Call& call, const QString& uuid)
{
    // The user is part of the condition, so another user's order gets the same refusal as one that
    // does not exist.
    const QJsonObject order = call.db.Row("SELECT * FROM orders WHERE orderUuid = ? AND user = ?", {uuid, call.user});
    if (order.isEmpty())
        throw Refusal{Say("This order does not exist.", "订单不存在。")};
    return order;
}

/// Notes the channel on the requested order, and gives the order as the query text that a wallet takes.
QString StartPayment(Call& call, const QJsonObject& payee)
{
    const QString uuid = call.Text("orderUuid");
    const QJsonObject order = OwnOrder(call, uuid);
    // This check stands before the update, so a paid order keeps the channel it was paid through.
    // While unpaid, an order can be started again with another payee, and the last one stays on
    // the row.
    if (order["payStatus"] == Paid)
        throw Refusal{Say("This order has been paid.", "订单已支付。")};
    call.db.Run("UPDATE orders SET payee = ? WHERE orderUuid = ?", {payee["uuid"].toString(), uuid});
    // The amount has two decimals whatever the price looked like: 25.5 gives "amount=25.50".
    return "orderUuid=" + uuid + "&amount=" + QString::number(order["amount"].toDouble(), 'f', 2);
}

Response PayOnWebPage(Call& call)
{
    const QString order = StartPayment(call, call.Item("payees", "payeeUuid"));
    return call.Data(QJsonObject{{"type", "1"}, {"value", "@/pages/checkout.html?" + order}, {"payProductId", ""}});
}

Response PayWithWallet(Call& call)
{
    // The request names no payee on this route, so the payee is found by its code. The order text
    // alone is the reply, without the page address that PayOnWebPage puts before it.
    return call.Data(StartPayment(call, Find(call.content.List("payees"), "payeeCode", "AliPay")));
}

/// What a payment service would tell the backend. A repeated notice delivers nothing twice.
Response SettlePayment(Call& call)
{
    const QString uuid = call.Text("orderUuid");
    const QString status = call.TextOr("payStatus", Paid);
    const QJsonObject order = call.db.Row("SELECT * FROM orders WHERE orderUuid = ?", {uuid});
    if (order.isEmpty())
        throw Refusal{"No such order", 404};
    // Paid is final: once a row has it, a later notice changes nothing, even one with another
    // status. A row with any other status can still become paid.
    if (order["payStatus"] == Paid)
        return call.Reply();

    call.db.Run("UPDATE orders SET payStatus = ?, payTime = datetime('now', 'localtime') WHERE orderUuid = ?",
                {status, uuid});
    // The buyer is read from the order and not from call.user, because this handler's route is
    // Open while the ordering routes need a Token.
    const QString user = order["user"].toString();
    const QString product = order["product"].toString();
    // A status other than Paid is stored above but delivers nothing. An order that is not for a
    // course counts as a membership, and its length is the plan's "days" at the moment of
    // settling.
    if (status == Paid && order["orderType"] == CourseOrder)
        GrantCourse(call, user, product);
    else if (status == Paid)
        ExtendMembership(call, user, call.content.Item("plans", product).value("days").toInt());
    return call.Reply();
}

Response VerifyReceipt(Call& call)
{
    // No app store stands behind this server, so no receipt is genuine.
    call.Require({"orderUuid", "receipt"});
    return call.Data(QJsonObject{{"status", "1"}, {"productId", ""}});
}

Response GetOrderStatus(Call& call)
{
    call.Require({"orderUuid"});
    // Going through OwnOrder keeps the status of other users' orders out of reach.
    return call.Data(Pick(OwnOrder(call, call.argument), {"orderUuid", "payStatus"}));
}

Response ListOrders(Call& call)
{
    Rows records;
    // Unpaid orders are left out. rowid grows as orders are inserted, so descending rowid puts the
    // newest first.
    for (const QJsonObject& order :
         call.db.All("SELECT * FROM orders WHERE user = ? AND payStatus = ? ORDER BY rowid DESC", {call.user, Paid})) {
        const bool isCourse = order["orderType"] == CourseOrder;
        // The name and picture come from the current content, while the amount is the one stored
        // with the order. A course has a single cover address, whereas a plan has a list of
        // images, of which the first is shown.
        const QJsonObject product = call.content.Item(isCourse ? "courses" : "plans", order["product"].toString());
        records << Merged(Pick(order, {"orderUuid", "orderType", "payTime"}),
                          {{"actualPayAmount", order["amount"]},
                           {"monetaryUnit", "¥"},
                           {"orderProductName", product[isCourse ? "courseName" : "memberName"]},
                           {"orderProductTitleImg", isCourse ? product["coverFileUrl"] : product["images"][0]},
                           {"payeeName", call.content.Item("payees", order["payee"].toString()).value("payeeName")},
                           {"transactionStatus", "1"}});
    }
    return call.List(records);
}

} // namespace

Routes OrderRoutes()
{
    return {
        {Get, "/vexo-shop-api/member/show/selectMemberShowList", Token, ListPlans},
        {Get, "/vexo-shop-api/member/show/getMemberButtonInfo", Token, PlanButton},
        {Post, "/vexo-shop-api/order/getPayeeInfoList", Token, ListPayees},
        {Post, "/vexo-shop-api/order/getOrderByBuyMember", Token, OrderMembership},
        {Post, "/vexo-shop-api/order/getOrderByBuyCourse", Token, OrderCourse},
        {Post, "/vexo-shop-api/order/getCallingByPayeeUuid", Token, PayOnWebPage},
        {Post, "/vexo-shop-api/aliPay/prePayAndSign", Token, PayWithWallet},
        {Post, "/vexo-shop-api/ios/getVerifyStatus", Token, VerifyReceipt},
        {Post, "/vexo-shop-api/order/getUserOrderRecords", Token, ListOrders},
        {Get, "/vexo-shop-api/order/getOrderStatus/", Token, GetOrderStatus},
        {Get, "/vexo-api/subscribe/appList", Token, Fixture("subscriptions")},
        {Post, "/wallet/settle", Open, SettlePayment},
    };
}
