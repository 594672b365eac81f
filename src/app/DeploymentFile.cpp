/*
 * Turns the JSON settings file into a DeploymentSettings in stages: parse the text, compare it
 * with the record's fields, copy it over, then check the addresses and the push keys. The order
 * matters, because the copy and the later checks rely on every key being there with the right
 * type. Each stage throws an Error at the first mistake it meets, and ReadDeploymentFile puts the
 * path in front of the message.
 */
#include "DeploymentFile.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

namespace {

/// Unlike a reply, the file must match its record exactly: a misspelt key would otherwise go unnoticed.
template <typename T>
void Validate(const QJsonValue& json, const T& shape, const QString& key)
{
    // An empty key stands for the root, so the messages read "the file must be an object" or 'the
    // key "ZmkUrl" must be a text'.
    const auto require = [&key](bool holds, const char* expected) {
        if (!holds)
            throw Error((key.isEmpty() ? "the file" : "the key \"" + key + '"') + " must " + expected);
    };
    // Looking up an absent key gives an undefined value, so a missing key is caught here. An
    // explicit null passes this test and fails the type test below.
    require(!json.isUndefined(), "be present");

    if constexpr (std::same_as<T, bool>) {
        require(json.isBool(), "be true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        require(json.isDouble(), "be a number");
    } else if constexpr (std::same_as<T, QString>) {
        require(json.isString(), "be a text");
    } else if constexpr (Json::List<T>) {
        require(json.isArray(), "be a list");
        // A default-made element serves as the shape, since the record's own list is empty at this
        // point. The index goes into the key, as in "KorvatoWebApiAddrSetting.Addrs[1]".
        for (int index = 0; const QJsonValue element : json.toArray())
            Validate(element, typename T::value_type{}, QString("%1[%2]").arg(key).arg(index++));
    } else {
        require(json.isObject(), "be an object");
        const QString prefix = key.isEmpty() ? QString() : key + '.';
        QJsonObject rest = json.toObject();
        // Whatever is left after the known names are removed is unknown. This runs before the
        // fields are checked, so a file with "ZmkUrll" for "ZmkUrl" is told of the unknown key and
        // not of a missing one.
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

/// An address the app reaches must be one of the schemes it speaks, with a host: a "file:" address would have the
/// requests read local files.
void RequireAddress(const QString& address, const QString& key, QStringList schemes, bool mayBeEmpty = false)
{
    if (mayBeEmpty && address.isEmpty())
        return;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !schemes.contains(url.scheme()) || url.host().isEmpty()) {
        for (QString& scheme : schemes)
            scheme += "://";
        throw Error(QString("the key \"%1\" must be an address that starts with %2").arg(key, schemes.join(" or ")));
    }
}

void ValidateAddresses(const DeploymentSettings& settings)
{
    const QList<KorvatoWebAPIAddr>& addresses = settings.KorvatoWebApiAddrSetting.Addrs;
    // An empty list passes Validate, which has no elements to check there, so it has to be refused
    // here.
    if (addresses.isEmpty())
        throw Error("the key \"KorvatoWebApiAddrSetting.Addrs\" must name at least one backend");
    for (qsizetype index = 0; index < addresses.size(); ++index) {
        const QString key = QString("KorvatoWebApiAddrSetting.Addrs[%1].").arg(index);
        RequireAddress(addresses[index].ServeAddress, key + "ServeAddress", {"http", "https"});
        RequireAddress(addresses[index].WebSocketAddress, key + "WebSocketAddress", {"ws", "wss"});
    }
    RequireAddress(settings.AnalyticsAddress, "AnalyticsAddress", {"http", "https"}, true);
    RequireAddress(settings.ZmkUrl, "ZmkUrl", {"http", "https"});
    RequireAddress(settings.PushServiceAddress, "PushServiceAddress", {"http", "https"}, true);
    RequireAddress(settings.ExamFailureUrl, "ExamFailureUrl", {"http", "https"});
    RequireAddress(settings.DefaultPageUrl, "DefaultPageUrl", {"http", "https"});
}

/// The push service's key and secret, as it hands them out; both may be empty where there is no push service.
void ValidatePushKeys(const DeploymentSettings& settings)
{
    // An empty value passes whatever the length, which lets a deployment without a push service
    // leave the texts blank. The keys themselves must still be in the file, as Validate demands
    // them.
    const auto require = [](const QString& value, int length, const char* key) {
        static const QRegularExpression hex("^[0-9a-f]*$");
        if (!value.isEmpty() && (value.size() != length || !hex.match(value).hasMatch()))
            throw Error(QString("the key \"%1\" must be %2 lower-case hexadecimal characters").arg(key).arg(length));
    };
    require(settings.PushAppKey, 13, "PushAppKey");
    require(settings.PushAppSecret, 32, "PushAppSecret");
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

    // A top-level list is passed on as a list so that Validate answers "the file must be an
    // object". Taken as an object it would be empty, and the message would name a missing key
    // instead.
    const QJsonValue json = document.isArray() ? QJsonValue(document.array()) : document.object();
    DeploymentSettings settings;
    // The fresh settings only lend their field names and types here; the values come with
    // Json::Read.
    Validate(json, settings, {});
    Json::Read(json, settings);
    ValidateAddresses(settings);
    ValidatePushKeys(settings);
    return settings;
}

} // namespace

QString DefaultDeploymentFile()
{
    // The link in /proc leads to the running executable without help from QCoreApplication. A
    // program at /opt/app/korvato gets /opt/app/korvato.json, whatever the working directory is.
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
