#include "DeploymentFile.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// Unlike a reply, the file must match its record exactly: a misspelt key would otherwise go unnoticed.
template <typename T>
void Validate(const QJsonValue& json, const T& shape, const QString& key)
{
    const auto require = [&key](bool holds, const char* expected) {
        if (!holds)
            throw Error((key.isEmpty() ? "the file" : "the key \"" + key + '"') + " must " + expected);
    };
    require(!json.isUndefined(), "be present");

    if constexpr (std::same_as<T, bool>) {
        require(json.isBool(), "be true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        require(json.isDouble(), "be a number");
    } else if constexpr (std::same_as<T, QString>) {
        require(json.isString(), "be a text");
    } else if constexpr (Json::List<T>) {
        require(json.isArray(), "be a list");
        for (int index = 0; const QJsonValue element : json.toArray())
            Validate(element, typename T::value_type{}, QString("%1[%2]").arg(key).arg(index++));
    } else {
        require(json.isObject(), "be an object");
        const QString prefix = key.isEmpty() ? QString() : key + '.';
        QJsonObject rest = json.toObject();
        Json::ForEachField(shape, [&](QLatin1String name, const auto&) { rest.remove(name); });
        if (!rest.isEmpty())
            throw Error(QString("the key \"%1\" is unknown").arg(prefix + rest.keys().first()));
        Json::ForEachField(shape,
                           [&](QLatin1String name, const auto& field) { Validate(json[name], field, prefix + name); });
    }
}

QString DescribeSyntaxError(const QByteArray& text, const QJsonParseError& error)
{
    const QString before = QString::fromUtf8(text.left(error.offset));
    QString lastKey;
    for (const QRegularExpressionMatch& match : QRegularExpression(R"re("(\w+)"\s*:)re").globalMatch(before))
        lastKey = match.captured(1);
    return QString("%1 in line %2").arg(error.errorString()).arg(before.count('\n') + 1)
         + (lastKey.isEmpty() ? QString() : QString(", after the key \"%1\"").arg(lastKey));
}

DeploymentSettings Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Error(file.errorString());
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull())
        throw Error(DescribeSyntaxError(text, error));

    const QJsonValue json = document.isArray() ? QJsonValue(document.array()) : document.object();
    DeploymentSettings settings;
    Validate(json, settings, {});
    Json::Read(json, settings);
    return settings;
}

} // namespace

QString DefaultDeploymentFile()
{
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/korvato.json";
}

DeploymentSettings ReadDeploymentFile(const QString& path)
{
    try {
        return Read(path);
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}
