#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>

class QHttpServerRequest;

/// A field of a query, of a URL-encoded body or of a multipart body. Only a file has a file name.
struct Field {
    QString name;
    QByteArray value;
    QString fileName;
};

struct Request {
    static Request From(const QHttpServerRequest& request);

    QString method;
    QString path;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// In the order sent: those of the query for GET, those of the body otherwise.
    QList<Field> fields;
};

struct Response {
    static Response Json(const QJsonValue& json, int status = 200);
    /// The file, or the part of it that a Range header asks for.
    static Response File(const QString& path, const QByteArray& range);

    QByteArray Head() const;

    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QByteArrayList headers;
};
