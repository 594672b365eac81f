#include "BackendControl.h"

#include "platform/engine/Log.h"

#include <QRegularExpression>
#include <QTcpSocket>

BackendControl::BackendControl(const QString& httpAddress)
    : m_address(httpAddress)
{
}

void BackendControl::FailWithStatus(const QString& name, int status, Repeat repeat) const
{
    Fail(name, "status", status, repeat);
}

void BackendControl::FailWithCode(const QString& name, int code, Repeat repeat) const
{
    Fail(name, "code", code, repeat);
}

void BackendControl::FailWithGarbage(const QString& name, Repeat repeat) const
{
    // Fail sends a value with each mode; the 0 here and for "drop" just fills that field.
    Fail(name, "garbage", 0, repeat);
}

void BackendControl::Delay(const QString& name, int milliseconds, Repeat repeat) const
{
    Fail(name, "delay", milliseconds, repeat);
}

void BackendControl::Stall(const QString& name, int milliseconds, Repeat repeat) const
{
    Fail(name, "stall", milliseconds, repeat);
}

void BackendControl::DropConnection(const QString& name, Repeat repeat) const
{
    Fail(name, "drop", 0, repeat);
}

void BackendControl::FailAtRandom(const QString& name, int percent) const
{
    Fail(name, "random", percent, UntilCleared);
}

// The failure calls above meet here, so the field names of the "fail" command are written once.
// The value travels as decimal text and the repeat as "true" or "false".
void BackendControl::Fail(const QString& name, const QString& mode, int value, Repeat repeat) const
{
    Command("fail", {{"name", name},
                     {"mode", mode},
                     {"value", QString::number(value)},
                     {"once", repeat == Once ? "true" : "false"}});
}

void BackendControl::ClearFailures(const QString& name) const
{
    Command("clear", {{"name", name}});
}

QJsonArray BackendControl::Requests(const QString& name) const
{
    // Data that is missing or not an array becomes an empty array here, and likewise in the other
    // list calls; only a refused request throws.
    return Command("requests", {{"name", name}}).toArray();
}

QJsonArray BackendControl::Analytics() const
{
    return Command("analytics").toArray();
}

QJsonArray BackendControl::Listeners() const
{
    return Command("listeners").toArray();
}

QJsonArray BackendControl::Table(const QString& name) const
{
    return Command("table", {{"name", name}}).toArray();
}

void BackendControl::RevokeTokens() const
{
    Command("revoke");
}

void BackendControl::Push(int type) const
{
    Command("push", {{"type", QString::number(type)}});
}

void BackendControl::OfferUpdate(const QString& version, bool forced) const
{
    Command("version", {{"versionNo", version}, {"updateType", forced ? "0" : "1"}});
}

void BackendControl::Configure(const QString& key, const std::optional<QString>& value) const
{
    // Leaving the value field out is what removes the entry. An empty string is still sent as a
    // value, so the two cases stay apart.
    Command("config", value ? Fields{{"key", key}, {"value", *value}} : Fields{{"key", key}});
}

QString BackendControl::LogIn(const QString& number) const
{
    const Fields login{{"mobileCode", "86"},
                       {"mobile", number},
                       {"messageCode", "1234"},
                       {"loginEquipment", "Android"},
                       {"channelUuid", ""}};
    // This goes to the app's own interface rather than a control path, and the token is read from
    // "msg", not from "data". Post has already thrown if the login was refused.
    return Post("/vexo-api/vexo/login", login).value("msg").toString();
}

QJsonValue BackendControl::Command(const QString& command, const Fields& fields) const
{
    return Post("/control/" + command, fields).value("data");
}

QJsonObject BackendControl::Post(const QString& path, const Fields& fields) const
{
    const QJsonObject reply = Send("POST", path, fields).Json();
    // When no reply came or its body is not a JSON object, Json gives an empty object. Its "code"
    // is then undefined, which differs from 0, so this throws too, and the missing "msg" falls
    // back to the text given here.
    if (reply["code"] != 0)
        throw Error(path + ": " + reply["msg"].toString("the backend does not answer"));
    return reply;
}

BackendControl::Reply BackendControl::Send(const QByteArray& method, const QString& path, const Fields& fields,
                                           Headers headers) const
{
    QByteArrayList pairs;
    // Names and values are encoded before they are joined, so an '&' or '=' inside one cannot be
    // taken for a separator: "a&b" travels as "a%26b".
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    if (method == "GET")
        return SendBody(method, pairs.isEmpty() ? path : path + '?' + pairs.join('&'), {}, headers);
    // The headers came by value, so this changes only the local copy. It replaces a Content-Type
    // that the caller passed; SendBody leaves the caller's as it is.
    headers.insert("Content-Type", "application/x-www-form-urlencoded");
    return SendBody(method, path, pairs.join('&'), headers);
}

BackendControl::Reply BackendControl::SendBody(const QByteArray& method, const QString& target, const QByteArray& body,
                                               const Headers& headers) const
{
    // The length counts the bytes of the body, not characters, and is sent as 0 for a GET.
    QByteArrayList head{method + ' ' + target.toUtf8() + " HTTP/1.1", "Host: " + m_address.authority().toUtf8(),
                        "Content-Length: " + QByteArray::number(body.size())};
    for (const auto [name, value] : headers.asKeyValueRange())
        head << name + ": " + value;

    QTcpSocket socket;
    socket.connectToHost(m_address.host(), quint16(m_address.port(80)));
    if (!socket.waitForConnected())
        return {};
    socket.write(head.join("\r\n") + "\r\n\r\n" + body);

    // The dot also matches line breaks, so Content-Length may stand on any later line of the head.
    // The match is case-sensitive.
    static const QRegularExpression form(R"(^HTTP/1\.1 (\d+).*\r\nContent-Length: (\d+))",
                                         QRegularExpression::DotMatchesEverythingOption);
    // A reply can arrive in pieces, so the text so far is parsed again after each one. The wait
    // has its default limit for each piece, not for the whole reply; a timeout or a closed
    // connection ends the loop.
    for (QByteArray received; socket.waitForReadyRead();) {
        received += socket.readAll();
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        const QRegularExpressionMatch match = form.match(QString::fromLatin1(received.left(headEnd)));
        // The 4 is the blank line's "\r\n\r\n". With the head ending at byte 80 and a length of
        // 20, the reply is complete at 104 bytes.
        if (headEnd >= 0 && received.size() - headEnd - 4 >= match.captured(2).toLongLong())
            return {match.captured(1).toInt(), received.left(headEnd), received.mid(headEnd + 4)};
    }
    return {};
}
