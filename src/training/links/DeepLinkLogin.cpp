/*
 * Receives the links that open the app and separates those that restart the login from the rest.
 * Begin runs one event loop turn after construction; it subscribes to later links and then passes
 * the launch link, if there is one, through the same OnDeepLinkActivated. A login link logs the
 * user out, while the others at most call deeplinkLoadOver. That callback has to be set before
 * Begin runs to hear of the launch.
 */
#include "DeepLinkLogin.h"

#include "account/login/LoginCtrl.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "platform/devices/AppLinks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"
#include "shell/links/DeepLinkManager.h"

#include <QCoreApplication>
#include <QTimer>

DeepLinkLogin* DeepLinkLogin::Instance()
{
    // The application object owns the instance, so it must exist before the first call. The
    // guarded pointer turns null once the instance is destroyed.
    if (!instance)
        instance = new DeepLinkLogin();
    return instance;
}

DeepLinkLogin::DeepLinkLogin()
    : QObject(QCoreApplication::instance())
{
    setObjectName("DeepLinkLogin");
    // From the next turn of the event loop, once the scene has started.
    QTimer::singleShot(0, this, [this] { Begin(); });
}

void DeepLinkLogin::Begin()
{
    try {
        if (!AppLinks::Exists())
            return;
        AppLinks& links = AppLinks::Instance();
        // The query is cut off before logging because it can carry a login token.
        Log::Debug("absoluteURL: " + DeepLinkManager::WithoutQuery(links.LaunchLink()));
        connect(&links, &AppLinks::linkActivated, this,
                [this](const QString& link) { Guard([&] { OnDeepLinkActivated(link); }); });
        if (links.LaunchLink().isEmpty()) {
            Log::Debug("DeepLinkLoginOver1");
            deeplinkURL = "[none]";
            // Whoever waits for the link check is told even when the app was started without a
            // link.
            if (deeplinkLoadOver)
                deeplinkLoadOver();
        } else {
            GameEntry::Log("DeepLinkLogin absoluteURL: " + DeepLinkManager::WithoutQuery(links.LaunchLink()));
            OnDeepLinkActivated(links.LaunchLink());
        }
        Log::Debug("DeepLinkLoginOver");
    } catch (const std::exception& error) {
        // An exception ends the link handling here, and the app runs on without it.
        Log::Error(QString("Login links are not taken: ") + error.what());
    }
}

std::optional<QMap<QString, QString>> DeepLinkLogin::ToDataMap(const QStringList& pieces)
{
    QMap<QString, QString> map;
    for (const QString& piece : pieces) {
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        const QString key = piece.left(equals);
        if (map.contains(key))
            return std::nullopt;
        // The value stops at a second "=": the pieces "a=1=2" and "b" give only a = "1".
        map.insert(key, piece.mid(equals + 1).section('=', 0, 0));
    }
    return map;
}

void DeepLinkLogin::OnDeepLinkActivated(const QString& url)
{
    deeplinkURL = url;
    const std::optional<QString> query = DeepLinkManager::Query(url);
    QStringList pairs;
    if (query) {
        pairs = query->split('&');
        QStringList keys;
        // Only the keys go to the log, not their values.
        for (const QString& pair : pairs)
            keys << pair.section('=', 0, 0);
        Log::Debug("cutUrl:" + keys.join('&'));
    }
    const QString first = pairs.value(0);
    // A page link's parameters may well hold the word: only the key of a login link counts.
    if (query && first.contains("Login") && first.section('=', 0, 0) != "param") {
        Log::Debug("OnDeepLinkActivated");
        // The logout comes before the pairs are read, so a link that repeats a key has still
        // logged the user out.
        LoginCtrl::LogOut();
        GameEntry::UIStack->ShowToastPopWidthLocalText("Login....");
        const std::optional<QMap<QString, QString>> map = ToDataMap(pairs);
        if (!map) {
            Log::Error("A login link repeats a key");
            return;
        }
        // Read for a login with them; they are written nowhere, the token least of all.
        const QString channelUuid = map->value("channelUuid");
        const QString token = map->value("vasqEduToken");
        const QString operatorCode = map->value("operatorCode");
        Q_UNUSED(channelUuid) Q_UNUSED(token) Q_UNUSED(operatorCode);
        Log::Debug("OnDeepLinkActivated Over");
        return;
    }
    // Outside the Login scene nobody is called; the link is merely kept in deeplinkURL.
    if (SceneManager::Instance().LoadedScenes().contains("Login") && deeplinkLoadOver)
        deeplinkLoadOver();
}

void DeepLinkLogin::CheckTokenBoolean(std::function<void(bool)> done)
{
    // The home page list serves as the probe: code 0 reports true, and a reply with another code
    // reports false.
    KorvatoWebAPI::ShowHomePageList([done = std::move(done)](const JHomePageList& reply) { done(reply.code == 0); });
}
