#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

/// A value as it goes on the wire. A list repeats its field's name once per item, so an empty list leaves it out.
struct FormValue {
    FormValue() = default;
    FormValue(const QString& text);
    FormValue(const char* text);
    FormValue(QStringList list);
    FormValue(int number);
    FormValue(float number);
    FormValue(bool flag);
    FormValue(const QDateTime& time);
    FormValue(QDate date);

    QStringList texts;
};

/// The fields of a request, in the order in which they are sent.
class HttpForm {
public:
    struct Field {
        QString name;
        FormValue value;
    };
    struct File {
        QString name;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };
    struct Body {
        QByteArray contentType;
        QByteArray data;
    };

    HttpForm() = default;
    HttpForm(std::initializer_list<Field> fields);

    void AddField(const QString& name, const FormValue& value);
    void AddBinaryData(File file) { m_files << std::move(file); }

    bool IsEmpty() const { return m_fields.isEmpty() && m_files.isEmpty(); }
    const QList<std::pair<QString, QString>>& Fields() const { return m_fields; }

    /// The text fields, URL-encoded.
    QByteArray ToQuery() const;
    /// URL-encoded, or multipart when the form holds a file or a long text.
    Body ToBody() const;

private:
    Body ToMultipart() const;

    QList<std::pair<QString, QString>> m_fields;
    QList<File> m_files;
};

namespace KorvatoWebAPIUtility {
/// The form of a list that runs name, value, name, value; none when a value is missing.
std::optional<HttpForm> CreateForm(const QStringList& namesAndValues);
} // namespace KorvatoWebAPIUtility
