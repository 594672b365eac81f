/*
 * Keeps each user's messages, lists them by category and tracks which are read. SendMessage stores
 * the whole message as JSON in body, with its type repeated as a column to select by; Messages
 * unpacks body again, so the handlers see one flat object. New and newly read messages are
 * followed by a push of the unread count.
 */
#include "Features.h"

namespace {

/// The caller's messages with that value in the column, newest first.
Rows Messages(Call& call, const QString& column, const QString& value)
{
    // The column name is joined into the SQL text, so it must be a fixed name; the user and the
    // value are bound.
    Rows messages = call.db.All("SELECT * FROM messages WHERE user = ? AND " + column + " = ? ORDER BY rowid DESC",
                                {call.user, value});
    for (QJsonObject& message : messages)
        message = Merged(QJsonDocument::fromJson(message.value("body").toString().toUtf8()).object(), message);
    return messages;
}

Response ListCategories(Call& call)
{
    return call.Page(call.content.List("messageTypes"), [&](const QJsonObject& category) {
        const Rows messages = Messages(call, "messageTypeUuid", category["messageTypeUuid"].toString());
        // value(0) gives an empty object for a category without messages, where first() would need
        // a list that is not empty.
        const QJsonObject newest = messages.value(0);
        const qint64 unread =
            std::ranges::count_if(messages, [](const QJsonObject& message) { return message["readState"] == "0"; });
        return Merged(category, {{"newestTitle", newest["title"]},
                                 {"newestMessageSendTime", newest["messageSendTime"]},
                                 {"unreadMessageNumber", unread}});
    });
}

Response ListMessages(Call& call)
{
    return call.Page(Messages(call, "messageTypeUuid", call.Text("messageTypeUuid")), [](const QJsonObject& message) {
        return Merged(Pick(message, {"messageUuid", "messageSendTime", "picturePath", "readState", "title"}),
                      {{"isHaveContent", message.contains("content") ? "1" : "0"}});
    });
}

Response GetMessage(Call& call)
{
    const Rows found = Messages(call, "messageUuid", call.Text("messageTaskUuid"));
    if (found.isEmpty())
        throw Refusal{Say("This message does not exist.", "消息不存在。")};
    return call.Data(Pick(found.first(), {"content", "type"}));
}

Response MarkAsRead(Call& call)
{
    int changed = 0;
    // The readState condition leaves messages already read out of the count, so repeating the
    // request sends no push.
    for (const QString& uuid : call.Texts("messageTaskUuids"))
        changed +=
            call.db.Run("UPDATE messages SET readState = '1' WHERE user = ? AND messageUuid = ? AND readState = '0'",
                        {call.user, uuid});
    if (changed)
        call.push.Send(call.user, Push::UnreadCount);
    return call.Reply();
}

} // namespace

void SendMessage(Call& call, const QString& user, const QJsonObject& message)
{
    // readState and messageSendTime are not given here, so the table itself must supply them. The
    // row is stored before the pushes, so whoever reacts to them can find it.
    call.db.Run("INSERT INTO messages (messageUuid, user, messageTypeUuid, body) VALUES (?, ?, ?, ?)",
                {NewUuid(), user, message["messageTypeUuid"].toString(), QString(ToJsonText(message))});
    call.push.Send(user, Push::NewMessage);
    call.push.Send(user, Push::UnreadCount);
}

Routes MessageRoutes()
{
    return {
        {Get, "/vexo-api/user/message/selectUserMessageTypeListByPage", Token, ListCategories},
        {Get, "/vexo-api/user/message/selectUserMessageListByPage", Token, ListMessages},
        {Get, "/vexo-api/user/message/getUserMessageDetail", Token, GetMessage},
        {Post, "/vexo-api/user/message/updateUserMessageReadState", Token, MarkAsRead},
    };
}
