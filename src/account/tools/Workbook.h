#pragma once

#include <QMap>
#include <QStringList>

class QDomDocument;

/// An Office Open XML workbook, edited in place: whatever else it holds is kept. Its operations throw on failure.
class Workbook {
public:
    /// Without any worksheet; it needs one before a spreadsheet program will open it.
    Workbook();
    explicit Workbook(const QByteArray& zip);

    void AddSheet(const QString& name);
    /// Writes texts from the top left corner, 26 columns at most.
    void WriteRows(const QString& sheetName, const QList<QStringList>& rows);
    QByteArray ToBytes() const;

private:
    QDomDocument Parse(const QString& part) const;
    /// The part that holds the worksheet; empty when there is none of that name.
    QString FindSheet(const QString& name) const;
    void Append(const QString& part, const QString& parent, const QString& tag,
                const QMap<QString, QString>& attributes);

    QMap<QString, QByteArray> m_parts;
};
