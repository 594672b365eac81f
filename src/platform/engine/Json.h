#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVector2D>
#include <QVector3D>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>

/// Records to and from JSON. A record is a struct with a BOOST_DESCRIBE_STRUCT line; its field names are the keys.
///
/// Reading is forgiving: a missing key, a null or a value that makes no sense for its field leaves the field as it
/// was, unknown keys are ignored, and numbers, texts and booleans stand in for each other. Writing keeps the order of
/// the fields and does not depend on the locale.
namespace Json {

template <typename T>
concept Record = boost::describe::has_describe_members<T>::value;
template <typename T>
concept Map = std::same_as<typename T::key_type, QString>;
template <typename T>
concept List = std::ranges::range<T> && !Map<T> && !std::same_as<T, QString> && !std::same_as<T, QJsonArray>;
template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <typename T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Calls visit(name, field) for each field of the record, those of its bases first.
template <typename T>
void ForEachField(T& record, auto&& visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(QLatin1String(field.name), record.*field.pointer); });
}

/// The document's object or array; none when the text is not JSON.
std::optional<QJsonValue> Parse(const QByteArray& text);
/// The entries of a JSON object in the order in which the text gives them, which a `QJsonObject` does not keep; none
/// when the text is not a JSON object.
QList<std::pair<QString, QJsonValue>> ObjectEntries(const QByteArray& text);

namespace Detail {
std::optional<double> ToNumber(const QJsonValue& json);
std::optional<qint64> ToInteger(const QJsonValue& json);
} // namespace Detail

void Read(const QJsonValue& json, bool& value);
void Read(const QJsonValue& json, QString& value);
void Read(const QJsonValue& json, QVector2D& value);
void Read(const QJsonValue& json, QVector3D& value);
void Read(const QJsonValue& json, QJsonValue& value);

template <typename T>
void Read(const QJsonValue& json, T& value)
{
    if (json.isNull() || json.isUndefined())
        return;
    if constexpr (std::is_enum_v<T>) {
        auto number = std::underlying_type_t<T>(value);
        Read(json, number);
        value = T(number);
    } else if constexpr (std::integral<T>) {
        if (const auto number = Detail::ToInteger(json); number && std::in_range<T>(*number))
            value = T(*number);
    } else if constexpr (std::floating_point<T>) {
        if (const auto number = Detail::ToNumber(json); number && std::abs(*number) <= std::numeric_limits<T>::max())
            value = T(*number);
    } else if constexpr (Optional<T> || Shared<T>) {
        std::remove_cvref_t<decltype(*value)> inner{};
        if (Record<decltype(inner)> && !json.isObject())
            return;
        Read(json, inner);
        if constexpr (Optional<T>)
            value = std::move(inner);
        else
            value = std::make_shared<decltype(inner)>(std::move(inner));
    } else if constexpr (Map<T>) {
        const QJsonObject object = json.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            Read(QJsonValue(entry.value()), value[entry.key()]);
    } else if constexpr (List<T>) {
        if (!json.isArray())
            return;
        const QJsonArray array = json.toArray();
        value.clear();
        value.resize(array.size());
        for (qsizetype i = 0; i < array.size(); ++i)
            Read(array.at(i), value[i]);
    } else {
        static_assert(Record<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        const QJsonObject object = json.toObject();
        ForEachField(value, [&](QLatin1String name, auto& field) { Read(object.value(name), field); });
    }
}

void Write(QByteArray& out, bool value);
void Write(QByteArray& out, qint64 value);
void Write(QByteArray& out, float value);
void Write(QByteArray& out, double value);
void Write(QByteArray& out, const QString& value);
void Write(QByteArray& out, const QVector2D& value);
void Write(QByteArray& out, const QVector3D& value);
void Write(QByteArray& out, const QJsonValue& value);

template <typename T>
void Write(QByteArray& out, const T& value)
{
    [[maybe_unused]] const char* separator = "";
    [[maybe_unused]] const auto member = [&](const QString& name, const auto& field) {
        Write(out += std::exchange(separator, ","), name);
        Write(out += ':', field);
    };
    if constexpr (std::is_enum_v<T> || std::integral<T>) {
        Write(out, qint64(value));
    } else if constexpr (Optional<T> || Shared<T>) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (Map<T>) {
        out += '{';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if constexpr (requires { entry.key(); })
                member(entry.key(), entry.value());
            else
                member(entry->first, entry->second);
        }
        out += '}';
    } else if constexpr (List<T>) {
        out += '[';
        for (const auto& element : value)
            Write(out += std::exchange(separator, ","), element);
        out += ']';
    } else {
        static_assert(Record<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        out += '{';
        ForEachField(value, member);
        out += '}';
    }
}

/// The value that the text holds; none when it is not JSON, or an array where T is an object or the reverse.
template <typename T>
std::optional<T> FromText(const QByteArray& text)
{
    const std::optional<QJsonValue> json = Parse(text);
    if (!json || json->isArray() != List<T>)
        return std::nullopt;
    T value{};
    Read(*json, value);
    return value;
}

/// The same JSON text laid out on indented lines, its order kept (a QJsonDocument would sort the keys).
QByteArray Indented(const QByteArray& text);

template <typename T>
QByteArray ToText(const T& value)
{
    QByteArray out;
    Write(out, value);
    return out;
}

} // namespace Json
