#include "Database.h"

#include "Content.h"
#include "platform/engine/Log.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

Database::Database(const QString& path)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE");
    connection.setDatabaseName(path);
    if (!connection.open())
        throw Error("Cannot open " + path + ": " + connection.lastError().text());
    for (const QByteArray& statement : ReadWholeFile(":/backend/server/schema.sql").split(';')) {
        if (!statement.trimmed().isEmpty())
            Run(statement);
    }
}

Database::~Database()
{
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

int Database::Run(const QString& sql, const QVariantList& values)
{
    return Execute(sql, values).numRowsAffected();
}

Rows Database::All(const QString& sql, const QVariantList& values)
{
    Rows rows;
    for (QSqlQuery query = Execute(sql, values); query.next();) {
        const QSqlRecord record = query.record();
        QJsonObject& row = rows.emplace_back();
        for (int column = 0; column < record.count(); ++column)
            row.insert(record.fieldName(column), QJsonValue::fromVariant(record.value(column)));
    }
    return rows;
}

QJsonObject Database::Row(const QString& sql, const QVariantList& values)
{
    return All(sql, values).value(0);
}

QVariant Database::Value(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = Execute(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QStringList Database::Column(const QString& sql, const QVariantList& values)
{
    QStringList column;
    for (QSqlQuery query = Execute(sql, values); query.next();)
        column << query.value(0).toString();
    return column;
}

QSqlQuery Database::Execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    const bool prepared = query.prepare(sql);
    // Qt would store a null string as NULL. Here an empty text is an empty text.
    for (const QVariant& value : values)
        query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isEmpty() ? QVariant("") : value);
    if (!prepared || !query.exec())
        throw Error(query.lastError().text() + " in " + sql);
    return query;
}

QString NewUuid()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}
