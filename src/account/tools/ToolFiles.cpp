/*
 * Reads and writes whole files for the workbook and CSV exports. Each workbook operation loads the
 * file, edits it in memory and saves it last, so an edit that throws leaves the file untouched.
 */
#include "Tool.h"

#include "Workbook.h"
#include "platform/engine/Log.h"

#include <QSaveFile>

namespace Brennolt::Tool {

namespace {

Workbook Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Error(path + ": " + file.errorString());
    return Workbook(file.readAll());
}

void Save(const QString& path, const QByteArray& content)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write keeps the old content.
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(path + ": " + file.errorString());
}

} // namespace

void CreateExcel(const QString& path, const QString& sheetName)
{
    Workbook workbook = QFile::exists(path) ? Open(path) : Workbook();
    workbook.AddSheet(sheetName);
    Save(path, workbook.ToBytes());
}

void WriteExcel(const QString& path, const QString& sheetName, const Table& table)
{
    QList<QStringList> rows;
    for (const auto& [key, value] : table)
        rows << QStringList{key, value};
    // Unlike CreateExcel this needs an existing file, and WriteRows an existing worksheet, so
    // CreateExcel has to come first.
    Workbook workbook = Open(path);
    workbook.WriteRows(sheetName, rows);
    Save(path, workbook.ToBytes());
}

void DictionaryToCSV(const Table& table, const QString& path)
{
    QStringList lines;
    // The pair a and 1 becomes the line "a;1;".
    for (const auto& [key, value] : table)
        lines << key + ';' + value + ';';
    Save(path, lines.join('\n').toUtf8());
}

} // namespace Brennolt::Tool
