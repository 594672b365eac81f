/*
 * Checks which deployment files are accepted, by changing one setting of the shipped configuration
 * at a time and reading the result back from a temporary folder. Since the rest of the file stays
 * as shipped, a refusal can be put down to the changed value. A refusal must arrive as an Error
 * that begins with the file's path and names the setting in full.
 */
#include "app/DeploymentFile.h"
#include "tests/support/SteppedApp.h"

#include <QJsonArray>

namespace {

/// The shipped file with one address of the first backend, or the list of backends, replaced.
QByteArray ShippedWith(const QString& key, const QJsonValue& value)
{
    // Qt's toObject and toArray return copies, so a change deep inside has to be written back
    // level by level: address into backend, backend into list, list into backends, and backends
    // into settings at the end.
    QJsonObject settings = QJsonDocument::fromJson(ReadFile(SourcePath("config/korvato.json"))).object();
    QJsonObject backends = settings["KorvatoWebApiAddrSetting"].toObject();
    if (key == "Addrs") {
        backends["Addrs"] = value;
    } else if (key == "ServeAddress" || key == "WebSocketAddress") {
        QJsonArray list = backends["Addrs"].toArray();
        QJsonObject first = list[0].toObject();
        first[key] = value;
        list[0] = first;
        backends["Addrs"] = list;
    } else {
        // Keys other than those of the backends, such as ZmkUrl, sit at the top level of the file.
        settings[key] = value;
    }
    settings["KorvatoWebApiAddrSetting"] = backends;
    return QJsonDocument(settings).toJson();
}

TEST(DeploymentFile, RefusesNoBackendAndAddressesOfOtherSchemesNamingTheFileAndTheKey)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("korvato.json");
    // Key to change, its new value, and the text the error must contain. The quotes belong to that
    // text, so a message naming only part of the path does not match. Besides foreign schemes the
    // cases cover an empty list, an empty address, one without a scheme, one without a host, and
    // http where a web socket is expected.
    const std::tuple<const char*, QJsonValue, const char*> refused[] = {
        {"Addrs", QJsonArray(), "\"KorvatoWebApiAddrSetting.Addrs\""},
        {"ServeAddress", "file:///etc/passwd", "\"KorvatoWebApiAddrSetting.Addrs[0].ServeAddress\""},
        {"ServeAddress", "ftp://127.0.0.1:8470", "\"KorvatoWebApiAddrSetting.Addrs[0].ServeAddress\""},
        {"ServeAddress", "", "\"KorvatoWebApiAddrSetting.Addrs[0].ServeAddress\""},
        {"ServeAddress", "127.0.0.1:8470", "\"KorvatoWebApiAddrSetting.Addrs[0].ServeAddress\""},
        {"ServeAddress", "http://", "\"KorvatoWebApiAddrSetting.Addrs[0].ServeAddress\""},
        {"WebSocketAddress", "http://127.0.0.1:8470/push", "\"KorvatoWebApiAddrSetting.Addrs[0].WebSocketAddress\""},
        {"ZmkUrl", "file:///home/user/page.html", "\"ZmkUrl\""},
        {"DefaultPageUrl", "javascript:alert(1)", "\"DefaultPageUrl\""},
        {"ExamFailureUrl", "data:text/html,x", "\"ExamFailureUrl\""},
        {"AnalyticsAddress", "file:///tmp/events", "\"AnalyticsAddress\""},
    };
    for (const auto& [key, value, named] : refused) {
        WriteFile(path, ShippedWith(key, value));
        try {
            ReadDeploymentFile(path);
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << key << " " << qPrintable(value.toString()) << " was accepted";
        } catch (const Error& error) {
            const QString message = error.what();
            EXPECT_TRUE(message.startsWith(path + ": ") && message.contains(named)) << qPrintable(message);
        }
    }

    // The secure schemes pass as well, and the analytics address may be empty, unlike ServeAddress
    // above.
    const std::pair<const char*, QJsonValue> accepted[] = {
        {"ServeAddress", "https://api.korvato.example"},
        {"WebSocketAddress", "wss://api.korvato.example/push"},
        {"AnalyticsAddress", ""},
        {"AnalyticsAddress", "https://events.korvato.example/analytics"},
    };
    for (const auto& [key, value] : accepted) {
        WriteFile(path, ShippedWith(key, value));
        EXPECT_NO_THROW(ReadDeploymentFile(path)) << key;
    }
}

} // namespace
