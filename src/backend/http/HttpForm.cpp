/*
 * Turns the values of a request into text and writes them as a query, a URL-encoded body or a
 * multipart body. FormValue's constructors make each value a list of texts, AddField stores one
 * name and text pair per item, and ToQuery and ToBody write the pairs in that order.
 */
#include "HttpForm.h"

#include "backend/records/WireTime.h"

#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <charconv>

namespace {

// Counted in UTF-16 units before encoding: a text of 256 is still URL-encoded, one of 257 makes
// the whole body multipart.
constexpr qsizetype LongestEncodedText = 256;

// Writes the fewest digits that read back as the same float, without an exponent: 0.1f gives
// "0.1". The longest floats need fewer than 64 characters, so the buffer suffices.
QString ShortestDecimal(float number)
{
    char text[64];
    const char* end = std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

/// A name inside a part's header, where a quote or a line break would end it.
QByteArray Quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

FormValue::FormValue(const QString& text)
    : texts{text}
{
}

// Without this overload a string literal would convert to bool and be sent as "true".
FormValue::FormValue(const char* text)
    : texts{QString(text)}
{
}

FormValue::FormValue(QStringList list)
    : texts(std::move(list))
{
}

FormValue::FormValue(int number)
    : texts{QString::number(number)}
{
}

FormValue::FormValue(float number)
    : texts{ShortestDecimal(number)}
{
}

FormValue::FormValue(bool flag)
    : FormValue(flag ? "true" : "false")
{
}

FormValue::FormValue(const QDateTime& time)
    : texts{WireTime::ToText(time)}
{
}

FormValue::FormValue(QDate date)
    : texts{WireTime::ToText(date)}
{
}

HttpForm::HttpForm(std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
        AddField(field.name, field.value);
}

// An empty text still adds a field, sent as "name=", while an empty list adds none.
void HttpForm::AddField(const QString& name, const FormValue& value)
{
    for (const QString& text : value.texts)
        m_fields.emplace_back(name, text);
}

QByteArray HttpForm::ToQuery() const
{
    QByteArrayList pairs;
    // Names and texts are encoded separately, so the joining characters stay unambiguous: "a b&c"
    // becomes a%20b%26c.
    for (const auto& [name, text] : m_fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(text);
    return pairs.join('&');
}

HttpForm::Body HttpForm::ToBody() const
{
    const auto isLong = [](const auto& field) { return field.second.size() > LongestEncodedText; };
    if (!m_files.isEmpty() || std::ranges::any_of(m_fields, isLong))
        return ToMultipart();
    return {"application/x-www-form-urlencoded", ToQuery()};
}

HttpForm::Body HttpForm::ToMultipart() const
{
    // A fresh random boundary of 32 hex digits keeps the data from containing it by chance.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    const auto addPart = [&](const QByteArray& disposition, const QByteArray& contentType, const QByteArray& data) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition;
        body += "\r\nContent-Type: " + contentType + "\r\n\r\n";
        body.append(data).append("\r\n");
    };
    for (const auto& [name, text] : m_fields)
        addPart("name=" + Quoted(name), "text/plain; charset=utf-8", text.toUtf8());
    for (const File& file : m_files)
        addPart("name=" + Quoted(file.name) + "; filename=" + Quoted(file.fileName), file.contentType, file.data);
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, body};
}

// An empty list gives an empty form, not none. A name may occur twice, and both fields are then
// sent.
std::optional<HttpForm> KorvatoWebAPIUtility::CreateForm(const QStringList& namesAndValues)
{
    if (namesAndValues.size() % 2 != 0)
        return std::nullopt;
    HttpForm form;
    for (qsizetype i = 0; i < namesAndValues.size(); i += 2)
        form.AddField(namesAndValues[i], namesAndValues[i + 1]);
    return form;
}
