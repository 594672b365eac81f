/*
 * Answers the requests about logging in, phone numbers, online time and push orders. Each handler
 * checks its input first, throws a Refusal if something is wrong, and only then writes to the
 * database and replies. Changing a number takes several requests, joined by the oldNumberVerified
 * flag in the user's row: it is set by verifying the old number, required for the new one and
 * cleared by the change. The table at the end ties paths to handlers and says which need a token.
 */
#include "Features.h"
#include "demo/backend/server/Tokens.h"
#include "demo/standin/DemoUser.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// A first login with this area gets a guest's name. It must fit the form in CheckNumber, which
// allows one to four digits.
const QString GuestArea = "000";

/// What the push service gave the app, as the shipped deployment file has it.
const QByteArray PushAppKey = "3f2a9c71d04be";
const QByteArray PushAppSecret = "8cbdba7cff81a90f4755c0bad1f64ad9";

void CheckNumber(const QString& area, const QString& number)
{
    // One pattern checks both parts, joined by a blank: "86 13800138000" fits, while "+86", an
    // empty area or a number of three digits does not.
    static const QRegularExpression form(R"(^\d{1,4} \d{4,15}$)");
    if (!form.match(area + ' ' + number).hasMatch())
        throw Refusal{Say("This is not a valid phone number.", "手机号格式不正确。")};
}

void CheckCode(const QString& code)
{
    if (code != VerificationCode)
        throw Refusal{Say("The verification code is wrong.", "验证码错误。")};
}

// Empty when nobody has the number. A cancelled account is not found either, since its mobile is
// NULL and NULL equals nothing in SQL.
QString UserOfNumber(Call& call, const QString& area, const QString& number)
{
    CheckNumber(area, number);
    return call.db.Value("SELECT uuid FROM users WHERE mobileCode = ? AND mobile = ?", {area, number}).toString();
}

Response CodeSent(Call& call)
{
    return call.Reply({{"msg", Say("The verification code has been sent.", "验证码已发送。")}, {"data", ""}});
}

Response SendCode(Call& call)
{
    // Only the code for a login (type 0) goes to someone who is not logged in.
    if (call.Int("type") != 0 && call.user.isEmpty())
        throw Refusal{Say("Please log in.", "请先登录。"), 401};
    // Only the form is checked and no code is stored; CheckCode later compares with
    // VerificationCode, whatever was asked for here.
    CheckNumber(call.Text("userMobileCode"), call.Text("userMobile"));
    return CodeSent(call);
}

// Also signs up: a number without an account gets one. The number and the code are checked before
// the first write, so a wrong code leaves no new user behind.
Response LogIn(Call& call)
{
    call.Require({"loginEquipment", "channelUuid"});
    const QString area = call.Text("mobileCode");
    const QString number = call.Text("mobile");
    QString user = UserOfNumber(call, area, number);
    CheckCode(call.Text("messageCode"));

    // Kept apart because user is filled in below, while the reply must still tell a first login.
    const bool isNew = user.isEmpty();
    if (isNew) {
        user = NewUuid();
        const QJsonValue title =
            call.Presented(area == GuestArea ? Say("Guest ", "游客") : Say("Athlete ", "运动达人"));
        // A value set through the control requests wins over the option the server was started
        // with.
        const QString guide = call.controls.newcomerGuide.value_or(call.options.newcomerGuide);
        // The name ends in the last four digits: 13800138000 becomes "Athlete 8000". The row is
        // written before the messages and the history that belong to it.
        call.db.Run("INSERT INTO users (uuid, mobileCode, mobile, channelUuid, name, guide) VALUES (?, ?, ?, ?, ?, ?)",
                    {user, area, number, call.Text("channelUuid"), title.toString() + number.right(4), guide});
        for (const QJsonObject& message : call.content.List("welcomeMessages"))
            SendMessage(call, user, message);
        // Within the sign-up, so a later login of the demo user does not add the history again.
        if (area == DemoUser::Area && number == DemoUser::Number)
            SeedHistory(call, user);
    }
    call.db.Run("UPDATE users SET lastLoginDate = date('now', 'localtime') WHERE uuid = ?", {user});
    // The app gets its token in "msg", the field that holds a readable text in other replies.
    return call.Reply({{"msg", Tokens::Issue(call.db, user)}, {"isFristLogin", isNew}});
}

Response LogOut(Call& call)
{
    // Revoking comes first, as DisconnectRevoked is meant for listeners whose token is already
    // gone.
    Tokens::Revoke(call.db, call.request.headers.value("token"));
    call.push.DisconnectRevoked();
    return call.Reply();
}

Response CancelAccount(Call& call)
{
    CheckCode(call.Text("verificationCode"));
    // The row stays, with all that refers to its uuid; only the number is freed. Logging in with
    // it again makes a new user.
    call.db.Run("UPDATE users SET mobile = NULL WHERE uuid = ?", {call.user});
    return call.Reply({{"msg", Say("Your account has been cancelled.", "账号已注销。")}});
}

Response VerifyOldNumber(Call& call)
{
    CheckCode(call.Text("verificationCode"));
    // Kept in the database because the next step comes as a separate request.
    call.db.Run("UPDATE users SET oldNumberVerified = 1 WHERE uuid = ?", {call.user});
    return call.Reply();
}

void CheckNewNumber(Call& call)
{
    // Looks at all users, so the caller's own current number counts as taken too. UserOfNumber
    // also refuses a malformed number.
    if (!UserOfNumber(call, call.Text("newMobileCode"), call.Text("newMobile")).isEmpty())
        throw Refusal{Say("This number already has an account.", "该手机号已被注册。")};
    if (!call.db.Value("SELECT oldNumberVerified FROM users WHERE uuid = ?", {call.user}).toBool())
        throw Refusal{Say("Please verify your current number first.", "请先验证当前手机号。")};
}

Response SendCodeToNewNumber(Call& call)
{
    CheckNewNumber(call);
    return CodeSent(call);
}

Response ChangeNumber(Call& call)
{
    // Checked again although SendCodeToNewNumber did so: the requests are separate, and someone
    // may have taken the number in between.
    CheckNewNumber(call);
    CheckCode(call.Text("verificationCode"));
    // Clears the flag in the same statement, so the next change needs a fresh verification.
    call.db.Run("UPDATE users SET mobileCode = ?, mobile = ?, oldNumberVerified = 0 WHERE uuid = ?",
                {call.Text("newMobileCode"), call.Text("newMobile"), call.user});
    return call.Reply({{"msg", Say("Your number has been changed.", "手机号已更换。")}});
}

/// One path opens a span of online time and, given its uuid, closes it.
Response RecordOnlineTime(Call& call)
{
    // Without a uuid a new span is opened, and the reply gives the uuid that the closing request
    // must send back.
    QString uuid = call.TextOr("uuid");
    if (uuid.isEmpty()) {
        uuid = NewUuid();
        call.db.Run("INSERT INTO onlineTimes (uuid, user, access) VALUES (?, ?, ?)",
                    {uuid, call.Text("userUuid"), call.Text("access")});
    } else if (!call.db.Run("UPDATE onlineTimes SET onlineEndTime = ?, quit = ? WHERE uuid = ?",
                            {call.Time("onlineEndTime"), call.Text("quit"), uuid})) {
        throw Refusal{"No such online-time record"};
    }
    return call.Data(call.db.Row("SELECT uuid, onlineEndTime FROM onlineTimes WHERE uuid = ?", {uuid}));
}

/// The push service's request to notify the devices of an alias. The signature covers the body as it came.
Response CreatePush(Call& call)
{
    const QByteArray& body = call.request.body;
    if (call.request.headers.value("key") != PushAppKey)
        throw Refusal{"Unknown application key", 401};
    // Hashes the raw bytes, since writing the parsed JSON out again could change blanks or the
    // order of keys. toHex gives small letters, and the comparison is exact.
    const QByteArray sign = QCryptographicHash::hash(body + PushAppSecret, QCryptographicHash::Md5).toHex();
    if (call.request.headers.value("sign") != sign)
        throw Refusal{"The signature does not match the body", 403};
    const QJsonObject push = QJsonDocument::fromJson(body).object();
    const QJsonArray aliases = push["pushTarget"]["alias"].toArray();
    // Covers broken JSON as well: parsing then yields an empty object, in which the key and the
    // aliases are missing. The key must be right here as well as in the header.
    if (push["appkey"].toString().toUtf8() != PushAppKey || aliases.isEmpty() || !push["pushNotify"].isObject())
        throw Refusal{"The body is not a push request", 400};
    // One row for each alias, so a request for two aliases stores the same body twice.
    for (const QJsonValue alias : aliases)
        call.db.Run("INSERT INTO pushes (alias, content, body) VALUES (?, ?, ?)",
                    {alias.toString(), push["pushNotify"]["content"].toString(), QString::fromUtf8(body)});
    return call.Reply();
}

} // namespace

// SendCode is Open because a login needs its code before there is a token, and so it checks
// call.user itself for the other types.
Routes AccountRoutes()
{
    return {
        {Get, "/vexo-api/vexo/sendVerificationCode", Open, SendCode},
        {Post, "/vexo-api/vexo/login", Open, LogIn},
        {Post, "/vexo-api/vexo/loginOut", Token, LogOut},
        {Get, "/vexo-api/vexo/getALLMobileCode", Token, Fixture("areaCodes")},
        {Get, "/vexo-api/vexo/userLogged", Token, CancelAccount},
        {Get, "/vexo-api/vexo/userReplaceMobileVerify", Token, VerifyOldNumber},
        {Get, "/vexo-api/vexo/userReplaceNewMobileVerify", Token, SendCodeToNewNumber},
        {Get, "/vexo-api/vexo/updateUserLoginMobile", Token, ChangeNumber},
        {Post, "/vexo-api/user/online-time/insertUserOnlineTime", Open, RecordOnlineTime},
        {Post, "/push-service/v3/push/createPush", Open, CreatePush},
    };
}
