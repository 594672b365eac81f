#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

/// The server has no record types of its own. Database rows and fixtures are JSON objects that already carry the names
/// used on the wire.
using Rows = QList<QJsonObject>;

Rows ToRows(const QJsonValue& array);
QJsonArray ToArray(const Rows& rows);
QByteArray ToJsonText(const QJsonValue& json);

/// The first row with that value under the key; an empty one when there is none.
QJsonObject Find(const Rows& rows, const QString& key, const QJsonValue& value);
/// Those of the members that the row has.
QJsonObject Pick(const QJsonObject& row, const QStringList& keys);
QJsonObject Merged(QJsonObject row, const QJsonObject& changes);
