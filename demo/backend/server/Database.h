#pragma once

#include "Rows.h"

#include <QVariant>

class QSqlQuery;

/// The server's state, in one SQLite file. Values enter a statement only through its "?" places.
class Database {
public:
    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// The number of rows changed.
    int Run(const QString& sql, const QVariantList& values = {});
    Rows All(const QString& sql, const QVariantList& values = {});
    /// The first row, and its first column; empty when nothing matches.
    QJsonObject Row(const QString& sql, const QVariantList& values = {});
    QVariant Value(const QString& sql, const QVariantList& values = {});
    /// The first column of all rows.
    QStringList Column(const QString& sql, const QVariantList& values = {});

private:
    QSqlQuery Execute(const QString& sql, const QVariantList& values);
};

QString NewUuid();
