/*
 * Converts between Rows and JSON and finds, narrows and merges single rows, returning new values
 * and leaving the caller's own unchanged.
 */
#include "Rows.h"

#include <QJsonDocument>

Rows ToRows(const QJsonValue& array)
{
    Rows rows;
    // An element that is no object becomes an empty row, so the count stays the same.
    for (const QJsonValue element : array.toArray())
        rows << element.toObject();
    return rows;
}

QJsonArray ToArray(const Rows& rows)
{
    QJsonArray array;
    std::ranges::copy(rows, std::back_inserter(array));
    return array;
}

QByteArray ToJsonText(const QJsonValue& json)
{
    // Whatever is not an array is written as an object: a bare number or string comes out as {}.
    const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
    return document.toJson(QJsonDocument::Compact);
}

QJsonObject Find(const Rows& rows, const QString& key, const QJsonValue& value)
{
    const auto found = std::ranges::find(rows, value, [&](const QJsonObject& row) { return row[key]; });
    return found == rows.end() ? QJsonObject() : *found;
}

QJsonObject Pick(const QJsonObject& row, const QStringList& keys)
{
    QJsonObject picked;
    // A missing key reads as undefined, and inserting undefined adds no member.
    for (const QString& key : keys)
        picked.insert(key, row[key]);
    return picked;
}

QJsonObject Merged(QJsonObject row, const QJsonObject& changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        row.insert(change.key(), change.value());
    return row;
}
