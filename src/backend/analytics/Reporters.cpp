/*
 * Copies user and order data into the static fields of the events and then calls the operation
 * that reports them. The profile is reported straight from the stored user data. An order takes a
 * detour: its id waits in a preference, the backend is asked for its status, and the reply fills
 * the payment fields, reports them and deletes the preference.
 */
#include "Reporters.h"

#include "AnalyticsEvents.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/ShopRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/KeyValueStore.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

namespace {

QString OrNull(const QString& text)
{
    return text.isEmpty() ? "null" : text;
}

} // namespace

const BuriedUserInfo& BuriedUserInfo::Instance()
{
    static const BuriedUserInfo instance;
    return instance;
}

void BuriedUserInfo::UpdateUserInfoBMP() const
{
    const UserInfoVO user = GameEntry::UserData->GetUserInfo();
    const QString sex = OrNull(user.userInfo.sex);
    UserInfoBPM::ifVip = user.userMemberRelation.IsMember();
    UserInfoBPM::birthday = OrNull(user.userInfo.birthday);
    // An empty value stays "null", "0" gives the first word, and any other value gives the second.
    UserInfoBPM::gender = sex == "null" ? "null" : sex == "0" ? "男" : "女";
    UserInfoBPM::city = OrNull(user.userInfo.area);
    // A stature of 1755 becomes "175.5cm", and a weight of 68250 becomes "68.25kg".
    UserInfoBPM::height = QString::number(user.userSigns.stature / 10.0, 'f', 1) + "cm";
    UserInfoBPM::weight = QString::number(user.userSigns.weight / 1000.0, 'f', 2) + "kg";
    UserInfoBPM::UserInfo();
}

const BuriedOrderEvent& BuriedOrderEvent::Instance()
{
    static const BuriedOrderEvent instance;
    return instance;
}

void BuriedOrderEvent::SendHttpEvent() const
{
    // Captured by the reply handler, so the reply is matched with the preference of the user who
    // asked, even if another has signed in since.
    const QString key = "orderID" + GameEntry::UserData->GetUserInfo().userInfo.userID;
    const QString order = Preferences::Instance().GetString(key);
    if (order.isEmpty())
        return;

    const auto report = [key, order](const OrderStatusResponse& reply) {
        // An earlier reply may have reported the order, and a newer order may have taken its place.
        if (!reply.data || Preferences::Instance().GetString(key) != order)
            return;
        static const QMap<QString, QString> reasons = {{"2", "支付成功"}, {"1", "未付款"}, {"4", "支付超时"}};
        PayBPM::ifSuccess = reply.data->payStatus == "2";
        // A status outside the table counts as a failed payment. The field is filled on success
        // too, with the text for "2".
        PayBPM::failReason = reasons.value(reply.data->payStatus, "支付失败");
        PayBPM::orderType = "1";
        PayBPM::ifVip = GameEntry::UserData->GetUserInfo().userMemberRelation.IsMember();
        PayBPM::platform = ToString(KorvatoWebAPI::CurrentMobileSystem);
        PayBPM::PayResult();
        Preferences::Instance().DeleteKey(key);
    };
    // The preference stays after a failure, so the next call asks about the same order again.
    const auto toast = [](const ResponseData&) {
        GameEntry::UIStack->ShowToastPopWidthLocalText("Network error. Please try again.");
    };
    KorvatoWebAPI::GetUserOrderStatus(order, GameEntry::UserData->WhileAlive(report),
                                      GameEntry::UserData->WhileAlive(toast));
}
