/*
 * Converts between JSON text and C++ values. The Read overloads coerce a parsed value, the numeric
 * ones through ToNumber and ToInteger, and leave the target alone when that fails. The Write
 * overloads append compact text to the caller's buffer, so nested values build up one text in
 * place. ObjectEntries and Indented walk the bytes themselves to keep the order of the keys, and
 * both track whether they are inside a string, where brackets and commas are plain text.
 */
#include "Json.h"

#include <QJsonDocument>

#include <charconv>

namespace Json {

namespace {

/// The shortest text that reads back as the same number. JSON has none for infinity and NaN.
void WriteShortest(QByteArray& out, auto value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest double takes 24 characters, such as -2.2250738585072014e-308, so to_chars cannot
    // run out of room.
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), value).ptr - text);
}

template <typename Vector>
void ReadAxes(const QJsonValue& json, Vector& vector, int count)
{
    // An axis that is absent reads as undefined and keeps its old value, so {"y":2} changes y
    // alone.
    for (int axis = 0; axis < count; ++axis)
        Read(json[QLatin1String(&"xyz"[axis], 1)], vector[axis]);
}

template <typename Vector>
void WriteAxes(QByteArray& out, const Vector& vector, int count)
{
    for (int axis = 0; axis < count; ++axis) {
        // The first axis opens the object and later ones bring a comma: (1, 2.5) becomes
        // {"x":1,"y":2.5}.
        out.append(axis == 0 ? "{\"" : ",\"").append("xyz"[axis]).append("\":");
        Write(out, vector[axis]);
    }
    out += '}';
}

} // namespace

std::optional<QJsonValue> Parse(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return std::nullopt;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

namespace {

/// The end of the JSON value that starts at `at` in a valid document: past its closing quote or bracket, or at the
/// comma or brace after a number or literal.
qsizetype ValueEnd(const QByteArray& text, qsizetype at)
{
    // Depth counts the brackets opened since the start. For {"a":[1]},"b" it goes 1, 2, 1, 0 and
    // the result is 9, the index of the comma; for 12,"b" it stays 0 and the result is 2.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0)
                    return i + 1;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // This bracket closes the object around the value, so it is left for the caller.
            if (depth == 0)
                return i;
            if (--depth == 0)
                return i + 1;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return text.size();
}

QJsonValue ParseValue(const QByteArray& text)
{
    // The array around it lets a bare number, string or literal parse as a whole document.
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

} // namespace

QList<std::pair<QString, QJsonValue>> ObjectEntries(const QByteArray& text)
{
    if (!QJsonDocument::fromJson(text).isObject())
        return {};
    // The text is a valid object, so it is walked as one: a key, a colon and a value, and a comma or the end.
    QList<std::pair<QString, QJsonValue>> entries;
    qsizetype at = text.indexOf('{') + 1;
    const auto skipSpace = [&] {
        while (at < text.size() && QChar::isSpace(uchar(text[at])))
            ++at;
    };
    for (;;) {
        skipSpace();
        // Anything but a quote here is the closing brace, which also ends an empty object on the
        // first pass.
        if (at >= text.size() || text[at] != '"')
            break;
        const qsizetype keyEnd = ValueEnd(text, at);
        // The key is cut out with its quotes and parsed, so its escapes are decoded as in any
        // string.
        const QString key = ParseValue(text.mid(at, keyEnd - at)).toString();
        at = text.indexOf(':', keyEnd) + 1;
        skipSpace();
        const qsizetype valueEnd = ValueEnd(text, at);
        entries.append({key, ParseValue(text.mid(at, valueEnd - at).trimmed())});
        at = valueEnd;
        skipSpace();
        if (at < text.size() && text[at] == ',')
            ++at;
    }
    return entries;
}

std::optional<double> Detail::ToNumber(const QJsonValue& json)
{
    if (json.isDouble())
        return json.toDouble();
    if (json.isBool())
        return json.toBool();
    bool ok = false;
    const double number = json.toString().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<qint64> Detail::ToInteger(const QJsonValue& json)
{
    // Whole numbers first, so that 64-bit values never pass through a double.
    bool ok = json.isDouble();
    // Zero is ambiguous, because toInteger also gives 0 for a number with a fraction. So 2.7 goes
    // on to ToNumber and is cut to 2, the text "1e3" gives 1000 the same way, and a true 0 comes
    // out as 0 again.
    if (const qint64 whole = ok ? json.toInteger() : json.toString().toLongLong(&ok); ok && whole != 0)
        return whole;
    const std::optional<double> number = ToNumber(json);
    // Converting a double outside the range of qint64 is undefined in C++, hence the bound of 2 to
    // the power of 63.
    return number && std::abs(*number) < 0x1p63 ? std::optional(qint64(*number)) : std::nullopt;
}

void Read(const QJsonValue& json, bool& value)
{
    // Numeric texts count as numbers, so "0" is false and "2" is true. Other texts must spell true
    // or false, in either case of letters, or the value stays.
    if (const auto number = Detail::ToNumber(json))
        value = *number != 0;
    else if (const QString text = json.toString().toLower(); text == "true" || text == "false")
        value = text == "true";
}

void Read(const QJsonValue& json, QString& value)
{
    if (json.isString())
        value = json.toString();
    else if (json.isDouble() || json.isBool())
        value = ToText(json);
}

void Read(const QJsonValue& json, QVector2D& value)
{
    ReadAxes(json, value, 2);
}

void Read(const QJsonValue& json, QVector3D& value)
{
    ReadAxes(json, value, 3);
}

void Read(const QJsonValue& json, QJsonValue& value)
{
    if (!json.isUndefined())
        value = json;
}

void Write(QByteArray& out, bool value)
{
    out += value ? "true" : "false";
}

void Write(QByteArray& out, qint64 value)
{
    out += QByteArray::number(value);
}

void Write(QByteArray& out, float value)
{
    WriteShortest(out, value);
}

void Write(QByteArray& out, double value)
{
    WriteShortest(out, value);
}

void Write(QByteArray& out, const QString& value)
{
    Write(out, QJsonValue(value));
}

void Write(QByteArray& out, const QVector2D& value)
{
    WriteAxes(out, value, 2);
}

void Write(QByteArray& out, const QVector3D& value)
{
    WriteAxes(out, value, 3);
}

void Write(QByteArray& out, const QJsonValue& value)
{
    // Qt writes only whole documents: wrap the value in an array and drop the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For the text a the array is ["a"], 5 bytes long; the 3 from index 1 are the quoted string.
    out += QByteArrayView(array).sliced(1, array.size() - 2);
}

} // namespace Json

QByteArray Json::Indented(const QByteArray& text)
{
    QByteArray out;
    int depth = 0;
    bool inString = false;
    const auto newLine = [&] { out += '\n' + QByteArray(depth * 4, ' '); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            out += c;
            break;
        case '{':
        case '[':
            out += c;
            // Brackets with nothing between them stay on one line: {"a":[]} gives an opening
            // brace, an indented "a": [] and a closing brace.
            if (i + 1 < text.size() && (text[i + 1] == '}' || text[i + 1] == ']')) {
                out += text[++i];
            } else {
                ++depth;
                newLine();
            }
            break;
        case '}':
        case ']':
            // Lowered before the line break, so that the closing bracket lines up with the line
            // that opened it.
            --depth;
            newLine();
            out += c;
            break;
        case ',':
            out += c;
            newLine();
            break;
        case ':': out += ": "; break;
        // Spacing between tokens is dropped, because newLine and the colon case put in their own.
        case ' ':
        case '\n':
        case '\r':
        case '\t': break;
        default: out += c;
        }
    }
    return out + '\n';
}
