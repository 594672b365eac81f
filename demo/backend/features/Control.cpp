/*
 * Lets a test steer the demo server and look inside it. Some handlers change call.controls, the
 * state shared with the rest of the server, such as ordered faults, the version or being offline;
 * others change users and tokens in the database directly. Where listening apps should notice a
 * change, a push follows once it is stored. The reading handlers reply through Verbatim, so that a
 * test sees the rows as they were recorded.
 */
#include "Features.h"

namespace {

/// A name that fits no route is refused, so that a misspelt one cannot make a test pass.
QString RouteName(Call& call)
{
    // Without a name, "*" stands for every path. It goes through the same check, so IsNamed has to
    // accept it.
    const QString name = call.TextOr("name", "*");
    if (std::ranges::none_of(AllRoutes(), [&](const Route& route) { return route.IsNamed(name); }))
        throw Refusal{"No path is named " + name, 400};
    return name;
}

Response OrderFault(Call& call)
{
    using enum Fault::Kind;
    static const QMap<QString, Fault::Kind> kinds{{"status", Status}, {"code", Code}, {"garbage", Garbage},
                                                  {"delay", Delay},   {"drop", Drop}, {"stall", Stall},
                                                  {"random", Random}};
    // Must come before the lookup below, which for an unknown key would quietly give the default
    // kind.
    if (!kinds.contains(call.Text("mode")))
        throw Refusal{"The mode is one of: " + kinds.keys().join(", "), 400};
    // The value falls back to 500, which suits a status. With "random" it has to be given, as 500
    // is over that kind's limit of 100.
    const Fault fault{RouteName(call), kinds[call.Text("mode")], call.IntOr("value", 500),
                      call.TextOr("once") == "true"};
    // Status takes 200 to 599, random 0 to 100, and delay and stall anything from 0. The other
    // kinds are not checked: a status of 199 is refused, a code of -1 is not.
    const bool outOfRange = fault.kind == Status ? fault.value < 200 || fault.value > 599
                          : fault.kind == Random ? fault.value < 0 || fault.value > 100
                                                 : (fault.kind == Delay || fault.kind == Stall) && fault.value < 0;
    if (outOfRange)
        throw Refusal{"The value is out of range", 400};
    // Put in front, so that a search from the start meets the newest order first.
    call.controls.faults.prepend(fault);
    return call.Reply();
}

Response ClearFaults(Call& call)
{
    const QString name = RouteName(call);
    // Compares the name under which the fault was ordered. Clearing one path therefore leaves a
    // fault ordered for "*" in place; only clearing "*" removes them all.
    call.controls.faults.removeIf([&](const Fault& fault) { return name == "*" || fault.name == name; });
    return call.Reply();
}

/// Not through Call::Reply, which would rewrite what looks like content.
Response Verbatim(const Rows& rows)
{
    return Response::Json(QJsonObject{{"code", 0}, {"data", ToArray(rows)}});
}

Response ListRequests(Call& call)
{
    const QString name = RouteName(call);
    // A copy, so that filtering does not shorten the record itself.
    Rows requests = call.controls.requests;
    requests.removeIf([&](const QJsonObject& request) {
        // Wraps the recorded path in a Route so that names match here just as they do in
        // RouteName.
        return !Route{Get, request["route"].toString()}.IsNamed(name);
    });
    return Verbatim(requests);
}

Response ForgetRequests(Call& call)
{
    // Empties the requests and the analytics together, so a test can count from zero.
    call.controls.requests.clear();
    call.controls.analytics.clear();
    return call.Reply();
}

Response RevokeTokens(Call& call)
{
    // Takes the tokens of all users, so everyone has to log in again. It precedes the
    // disconnecting, which goes by the tokens that are gone.
    call.db.Run("DELETE FROM tokens");
    call.push.DisconnectRevoked();
    return call.Reply();
}

Response SendPush(Call& call)
{
    // A frame is sent as the text stands, which lets a test send one that no push type would
    // produce.
    if (call.Has("frame"))
        call.push.SendText({}, call.Text("frame"));
    else
        call.push.Send({}, Push(call.Int("type")));
    return call.Reply();
}

Response DisconnectListeners(Call& call)
{
    call.push.DisconnectAll();
    return call.Reply();
}

Response SetVersion(Call& call)
{
    // Each field of the request becomes an entry of its own. Entries from earlier requests stay
    // unless the same name comes again.
    for (const Field& field : call.request.fields)
        call.controls.version.insert(field.name, QString(field.value));
    return call.Reply();
}

Response SetConfiguration(Call& call)
{
    // Without a value the key is kept with a JSON null, which is not the same as removing it.
    // Stored before the push, so an app that asks at once gets the new value.
    call.controls.configuration.insert(call.Text("key"), call.Has("value") ? call.Text("value") : QJsonValue());
    call.push.Send({}, Push::Configuration);
    return call.Reply();
}

Response ChangeUsers(Call& call)
{
    // Applies to every user there is. "cancelled" does what CancelAccount does, and leaving it out
    // does not give a number back.
    for (const QString& user : call.db.Column("SELECT uuid FROM users")) {
        StoreFields(call, "users", user, {"guide", "questionnaire", "memberUntil"});
        if (call.TextOr("cancelled") == "true")
            call.db.Run("UPDATE users SET mobile = NULL WHERE uuid = ?", {user});
    }
    // Sent once, after the last user has been changed.
    call.push.Send({}, Push::UserData);
    return call.Reply();
}

Response SetNewcomers(Call& call)
{
    // Read by LogIn when it creates a user, so existing users keep their guide. Without the field
    // nothing changes.
    if (call.Has("guide"))
        call.controls.newcomerGuide = call.Text("guide");
    return call.Reply();
}

Response MessageUsers(Call& call)
{
    QJsonObject message{{"messageTypeUuid", "system"}, {"title", call.Text("title")}, {"type", call.IntOr("type", 0)}};
    // With no content given, the key is left out of the message and not set to an empty text.
    if (call.Has("content"))
        message.insert("content", call.Text("content"));
    for (const QString& user : call.db.Column("SELECT uuid FROM users"))
        SendMessage(call, user, message);
    return call.Reply();
}

Response SetOffline(Call& call)
{
    // No value means offline. Only the exact word "true" does the same; anything else, even "1",
    // puts the server back online.
    call.controls.offline = call.TextOr("value", "true") == "true";
    return call.Reply();
}

Response ReadTable(Call& call)
{
    // A table name cannot be bound as a parameter and has to be joined into the query, so it must
    // first equal the name of an existing table.
    if (!call.db.Column("SELECT name FROM sqlite_schema WHERE type = 'table'").contains(call.Text("name")))
        throw Refusal{"No table is named " + call.Text("name"), 400};
    // SQLite promises no order by itself; sorting by rowid gives a test the same sequence each
    // time.
    return Verbatim(call.db.All("SELECT * FROM " + call.Text("name") + " ORDER BY rowid"));
}

} // namespace

// All are Open, so a test can use them without logging in, even after it has revoked every token.
Routes ControlRoutes()
{
    return {
        {Post, "/control/fail", Open, OrderFault},
        {Post, "/control/clear", Open, ClearFaults},
        {Post, "/control/requests", Open, ListRequests},
        {Post, "/control/analytics", Open, [](Call& call) { return Verbatim(call.controls.analytics); }},
        {Post, "/control/forget", Open, ForgetRequests},
        {Post, "/control/revoke", Open, RevokeTokens},
        {Post, "/control/push", Open, SendPush},
        {Post, "/control/listeners", Open, [](Call& call) { return Verbatim(call.push.Listeners()); }},
        {Post, "/control/disconnect", Open, DisconnectListeners},
        {Post, "/control/offline", Open, SetOffline},
        {Post, "/control/version", Open, SetVersion},
        {Post, "/control/config", Open, SetConfiguration},
        {Post, "/control/users", Open, ChangeUsers},
        {Post, "/control/newcomers", Open, SetNewcomers},
        {Post, "/control/message", Open, MessageUsers},
        {Post, "/control/table", Open, ReadTable},
    };
}
