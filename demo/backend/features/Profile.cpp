/*
 * Serves the caller's own profile, settings and groups, with most of the data in one row of users.
 * Changes go through Change or Changed, which store the fields and then send a push so that the
 * app reloads the profile; handlers that must not cause a reload reply directly instead.
 * GetProfile gathers everything into one answer, including the totals computed from the runs.
 * Athletes and AvatarAddress are also used by the rankings, so a change to their keys or addresses
 * shows there too.
 */
#include "Features.h"

namespace {

// Counted in code points, as ChangePersonalData does it.
constexpr int LongestName = 20;

QJsonObject UserRow(Call& call)
{
    return call.db.Row("SELECT * FROM users WHERE uuid = ?", {call.user});
}

// The visible userID is the row's number moved up by 100,000, so id 7 is shown as 100007. The same
// picture address fills both the plain and the "check" field.
QJsonObject PersonalData(Call& call, const QJsonObject& user)
{
    const QString picture = AvatarAddress(call, user["userHeadOssUuid"].toString());
    // The database puts a space between date and time, and the profile sends the ISO form:
    // "2024-05-01 08:30:00" becomes "2024-05-01T08:30:00".
    const QString created = user["createdTime"].toString().replace(' ', 'T');
    // Nobody moderates here, so what is shown ("check...") is what was submitted.
    return Merged(Pick(user, {"uuid", "guide", "name", "realName", "identityType", "identityCode", "userHeadOssUuid",
                              "sex", "birthday", "area", "longitude", "latitude"}),
                  {{"userID", QString::number(100'000 + user["id"].toInt())},
                   {"createdTime", created},
                   {"fristLoginTime", created},
                   {"userHeadOssPath", picture},
                   {"checkName", user["name"]},
                   {"checkRealName", user["realName"]},
                   {"checkUserHeadOssUuid", user["userHeadOssUuid"]},
                   {"checkUserHeadOssPath", picture},
                   {"checkTypes", ""}});
}

Response GetProfile(Call& call)
{
    const QJsonObject user = UserRow(call);
    QJsonArray groups;
    for (const QJsonObject& group : call.content.List("groups"))
        groups << Pick(group, {"clusterUuid", "roleKeys", "permissionKeys"});
    const Rows sportsSets = call.db.All("SELECT setType, setValue FROM sportsSets WHERE user = ?", {call.user});
    // In the membership part, state "0" stands for a running membership and "1" for none. The
    // heart device's address is sent twice, in the statistics and in heartDevice, both times from
    // the same column.
    return call.Data(QJsonObject{
        {"userInfo", PersonalData(call, user)},
        {"userLanguageCode", user["language"]},
        {"userMemberRelation", QJsonObject{{"uuid", call.user},
                                           {"userUuid", call.user},
                                           {"gradeUuid", "member"},
                                           {"openTime", user["memberSince"]},
                                           {"autoRenew", "0"},
                                           {"expireTime", user["memberUntil"]},
                                           {"state", IsMember(call) ? "0" : "1"}}},
        {"userStatistics", Merged(TrainingTotals(call), Pick(user, {"lastLoginDate", "heartMac"}))},
        {"userSportsSetList", ToArray(sportsSets)},
        {"userSigns", Pick(user, {"stature", "weight", "age", "bmiValue"})},
        {"userTarget", Pick(user, {"weekSportsDays", "weekBurnCalories"})},
        {"heartDevice", Pick(user, {"heartName", "heartMac"})},
        {"userClusterPermission", groups},
    });
}

Response Changed(Call& call)
{
    // The push must follow the write, since the app answers it by loading the profile again and
    // would otherwise read the old values.
    call.push.Send(call.user, Push::UserData);
    return call.Reply({{"msg", Say("Saved", "已保存")}});
}

/// Stores those of the fields that came with the request.
Response Change(Call& call, const QStringList& texts, const QStringList& wholeNumbers = {})
{
    // The results are dropped, as the calls only check that a number which came is a whole one. An
    // absent field passes, and the 0 is not stored for it.
    for (const QString& field : wholeNumbers)
        call.IntOr(field, 0);
    StoreFields(call, "users", call.user, texts + wholeNumbers);
    return Changed(call);
}

Response ChangePersonalData(Call& call)
{
    // Code points are counted rather than UTF-16 units, so an emoji outside the basic plane counts
    // as 1 and not 2. Exactly 20 are accepted, and a request without a name passes with a length
    // of 0.
    if (call.TextOr("name").toUcs4().size() > LongestName)
        throw Refusal{Say("This nickname is too long.", "昵称过长。")};
    // The list names what this route may change; other columns of users, such as memberUntil,
    // cannot be reached through it.
    return Change(call, {"area", "birthday", "identityCode", "identityType", "name", "realName", "sex",
                         "userHeadOssUuid", "latitude", "longitude"});
}

Response ChangeBodyData(Call& call)
{
    // users keeps just the latest weight, so a weight that comes in is also filed under today's
    // local date, and GetWeights reads the course of it from there.
    if (call.Has("weight"))
        call.db.Run("REPLACE INTO weights VALUES (?, date('now', 'localtime'), ?)", {call.user, call.Int("weight")});
    return Change(call, {"bmiValue"}, {"age", "stature", "weight"});
}

Response ChangeSportsSet(Call& call)
{
    // Sports settings are rows of their own table and not columns of users, so this bypasses
    // Change and calls Changed itself.
    call.db.Run("REPLACE INTO sportsSets VALUES (?, ?, ?)", {call.user, call.Int("setType"), call.Text("setValue")});
    return Changed(call);
}

Response ChangeTargets(Call& call)
{
    return Change(call, {}, {"weekBurnCalories", "weekSportsDays"});
}

/// Sets fields that must all be there.
Handler Set(const QStringList& fields)
{
    // The list is captured by value because the handler is called long after Set has returned.
    // Change gets all these fields as texts, without a number check.
    return [fields](Call& call) {
        call.Require(fields);
        return Change(call, fields);
    };
}

Response SetLanguage(Call& call)
{
    // No push: the app reports its language at every reload of the profile, so it would reload for ever.
    call.db.Run("UPDATE users SET language = ? WHERE uuid = ?", {call.Text("languageCode"), call.user});
    return call.Reply();
}

Handler MarkAsDone(const QString& flag)
{
    return [flag](Call& call) {
        // SQL cannot bind a column name as a parameter, so it is put into the statement as text;
        // the names come from the literals in ProfileRoutes. No push is sent, so the app does not
        // reload.
        call.db.Run(QString("UPDATE users SET %1 = 0 WHERE uuid = ?").arg(flag), {call.user});
        return call.Reply();
    };
}

Response IsQuestionnaireDue(Call& call)
{
    return call.Data(UserRow(call).value("questionnaire").toInt() != 0);
}

Response GetWeights(Call& call)
{
    // The dates are stored as year-month-day texts, so sorting them as texts gives the order of
    // time.
    return call.List(call.db.All("SELECT date, weight FROM weights WHERE user = ? ORDER BY date", {call.user}));
}

const QStringList GroupFields{"clusterUuid", "clusterName", "clusterType", "coverUrl", "roleKeys", "permissionKeys"};

/// The caller's groups, a page at a time (pageNum and pageSize, or the first ten).
Response GetGroups(Call& call)
{
    return call.Page(call.content.List("groups"), [](const QJsonObject& group) { return Pick(group, GroupFields); });
}

/// The caller first, then as many athletes as the group has other members.
Response GetGroupMembers(Call& call)
{
    const QJsonObject user = UserRow(call);
    // An unknown or missing group gives an empty list and not a refusal.
    const QJsonObject group = Find(call.content.List("groups"), "clusterUuid", call.TextOr("clusterUuid"));
    if (group.isEmpty())
        return call.List({});
    // The caller appears under the real name, or under the nickname while the real name is empty.
    Rows members{QJsonObject{{"userUuid", call.user},
                             {"userHeadOssPath", AvatarAddress(call, user["userHeadOssUuid"].toString())},
                             {"realName", user[user["realName"] == "" ? "name" : "realName"]}}};
    // A group with 5 members gives 6 entries, the caller included. If there are fewer athletes
    // than that, mid returns those there are.
    for (const QJsonObject& other : Athletes(call).mid(0, group["members"].toInt()))
        members << QJsonObject{
            {"userUuid", other["uuid"]}, {"userHeadOssPath", other["absUrl"]}, {"realName", other["name"]}};
    return call.List(members);
}

} // namespace

// The athletes listed in the content come first, followed by as many generated ones as the crowd's
// count says. Generated entries carry minutes, monthMinutes and score because Ranking picks its
// total from one of these three.
Rows Athletes(Call& call)
{
    Rows athletes = call.content.List("athletes");
    const QJsonObject crowd = call.content.Section("crowd").toObject();
    const QJsonObject name = crowd["name"].toObject();
    const QJsonArray minutes = crowd["minutes"].toArray();
    const QJsonArray scores = crowd["score"].toArray();
    const int count = crowd["count"].toInt();
    // From the first value of each pair down to the second, evenly.
    const auto between = [count](const QJsonArray& ends, int index) {
        // For the pair 300 and 100 with a count of 5, the values are 300, 250, 200, 150 and 100.
        // With a count of 1 the first value is used, since count - 1 would divide by zero.
        const int first = ends[0].toInt(), last = ends[1].toInt();
        return count < 2 ? first : first - (first - last) * index / (count - 1);
    };
    for (int index = 0; index < count; ++index) {
        // Numbering goes on from the athletes already in the list: after 8 listed ones the first
        // generated is athlete-9. The same number goes into the uuid and both names.
        const int number = int(athletes.size()) + 1;
        const int spent = between(minutes, index);
        // A month holds a third of the minutes, rounded up, so 100 minutes give 34.
        athletes << QJsonObject{
            {"uuid", QString("athlete-%1").arg(number)},
            {"name", QJsonObject{{"en", name["en"].toString().arg(number)}, {"zh", name["zh"].toString().arg(number)}}},
            {"absUrl", crowd["absUrl"]},
            {"minutes", spent},
            {"monthMinutes", (spent + 2) / 3},
            {"score", between(scores, index)}};
    }
    return athletes;
}

QString AvatarAddress(Call& call, const QString& upload)
{
    // An unknown upload finds no stored name, so the caller gets the placeholder picture and never
    // an empty address.
    const QString stored = call.db.Value("SELECT storedName FROM uploads WHERE uuid = ?", {upload}).toString();
    return stored.isEmpty() ? "@/art/person-fill-575B67.png" : "@/files/" + stored;
}

Routes ProfileRoutes()
{
    // The names passed to MarkAsDone and Set are columns of users, and for Set also the names of
    // the request's fields, so renaming one here means renaming it in both places.
    return {
        {Get, "/vexo-api/sysConfig/getUserInfoVOByToken", Token, GetProfile},
        {Post, "/vexo-api/user/update/updateUserInfo", Token, ChangePersonalData},
        {Post, "/vexo-api/user/update/updateUserSigns", Token, ChangeBodyData},
        {Post, "/vexo-api/user/update/updateUserSportsSet", Token, ChangeSportsSet},
        {Post, "/vexo-api/user/update/updateUserTarget", Token, ChangeTargets},
        {Post, "/vexo-api/user/update/updateGuide", Token, MarkAsDone("guide")},
        {Post, "/vexo-api/user/update/updateUserHeartDevice", Token, Set({"heartMac", "heartName"})},
        {Post, "/vexo-api/UserHeartLog/insertHeartDeviceUse", Token, Set({"heartMac", "heartName"})},
        {Post, "/vexo-api/user/language/setUserLanguage", Token, SetLanguage},
        {Post, "/vexo-api/user/give/getUserWeightChange", Token, GetWeights},
        {Get, "/vexo-api/user/new/evaluation/get", Token, IsQuestionnaireDue},
        {Get, "/vexo-api/user/new/evaluation/update", Token, MarkAsDone("questionnaire")},
        {Get, "/vexo-api/cluster/userClusterList", Token, GetGroups},
        {Get, "/vexo-api/cluster/userList", Token, GetGroupMembers},
        {Post, "/vexo-api/cluster/updateUserRealName", Token, Set({"realName"})},
    };
}
