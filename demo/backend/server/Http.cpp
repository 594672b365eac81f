#include "Http.h"

#include "Rows.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace {

QList<Field> ReadUrlEncoded(QByteArray text)
{
    QList<Field> fields;
    for (const QByteArray& pair : text.replace('+', ' ').split('&')) {
        if (pair.isEmpty())
            continue;
        const QByteArray name = pair.split('=').first();
        fields << Field{QUrl::fromPercentEncoding(name), QByteArray::fromPercentEncoding(pair.mid(name.size() + 1))};
    }
    return fields;
}

/// The value of name=value or name="value" in a header.
QString Parameter(const QByteArray& header, const QString& name)
{
    const QRegularExpression pattern(";\\s*" + name + R"re(=(?|"([^"]*)"|([^;\s]*)))re",
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QString::fromUtf8(header)).captured(1);
}

QList<Field> ReadMultipart(const QByteArray& body, const QString& boundary)
{
    const QByteArray text = "\r\n" + body;
    const QByteArray delimiter = "\r\n--" + boundary.toUtf8();
    QList<Field> fields;
    qsizetype start = text.indexOf(delimiter);
    while (start >= 0) {
        start += delimiter.size();
        const qsizetype end = text.indexOf(delimiter, start);
        const qsizetype headEnd = text.indexOf("\r\n\r\n", start);
        if (headEnd < 0 || end < headEnd + 4)
            break;
        const QByteArray head = text.mid(start, headEnd - start);
        fields << Field{Parameter(head, "name"), text.mid(headEnd + 4, end - headEnd - 4), Parameter(head, "filename")};
        start = end;
    }
    return fields;
}

} // namespace

Request Request::From(const QHttpServerRequest& received)
{
    Request request;
    request.method =
        QString(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(received.method()))).toUpper();
    request.path = received.url().path();
    request.body = received.body();
    for (const auto& [name, value] : received.headers())
        request.headers.insert(name.toLower(), value);

    const QByteArray type = request.headers.value("content-type");
    if (request.method == "GET")
        request.fields = ReadUrlEncoded(received.url().query(QUrl::FullyEncoded).toUtf8());
    else if (type.startsWith("multipart/form-data"))
        request.fields = ReadMultipart(request.body, Parameter(type, "boundary"));
    else if (type.startsWith("application/x-www-form-urlencoded"))
        request.fields = ReadUrlEncoded(request.body);
    return request;
}

Response Response::Json(const QJsonValue& json, int status)
{
    return {status, "application/json; charset=utf-8", ToJsonText(json)};
}

Response Response::File(const QString& path, const QByteArray& range)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return {404, "text/plain", "No such file"};
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();

    // Any other form of the header, such as several ranges, may be answered with the whole file.
    static const QRegularExpression oneRange(R"(^bytes=(?=.*\d)(\d{0,18})-(\d{0,18})$)");
    const QRegularExpressionMatch asked = oneRange.match(QString::fromLatin1(range));
    if (!asked.hasMatch())
        return {200, type, file.readAll(), {"Accept-Ranges: bytes"}};

    const qint64 size = file.size();
    qint64 first = asked.captured(1).toLongLong();
    qint64 last = size - 1;
    if (asked.captured(1).isEmpty())
        first = std::max<qint64>(0, size - asked.captured(2).toLongLong());
    else if (!asked.captured(2).isEmpty())
        last = std::min(last, asked.captured(2).toLongLong());
    if (first > last)
        return {416, type, {}, {"Content-Range: bytes */" + QByteArray::number(size)}};

    file.seek(first);
    const QString position = QString("Content-Range: bytes %1-%2/%3").arg(first).arg(last).arg(size);
    return {206, type, file.read(last - first + 1), {"Accept-Ranges: bytes", position.toUtf8()}};
}

QByteArray Response::Head() const
{
    const QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error"),
                               "Content-Type: " + contentType, "Content-Length: " + QByteArray::number(body.size()),
                               "X-Content-Type-Options: nosniff"};
    return (lines + headers).join("\r\n") + "\r\n\r\n";
}
