/*
 * Turns a link into events in two stages. OnDeepLinkActivated splits the query into pairs and
 * fires the open event, then decodes the "param" pair as JSON and, if that names a page, fires the
 * activated event. StartListening feeds it from two sources: the signal for links that arrive
 * while the app runs, and the launch link, which is handled once per process.
 */
#include "DeepLinkManager.h"

#include "DeepLinkEvents.h"
#include "platform/devices/AppLinks.h"
#include "platform/engine/Log.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

std::optional<QString> DeepLinkManager::Query(const QString& url)
{
    const qsizetype mark = url.indexOf('?');
    if (mark < 0)
        return std::nullopt;
    const qsizetype end = url.indexOf('?', mark + 1);
    return url.mid(mark + 1, end < 0 ? -1 : end - mark - 1);
}

QString DeepLinkManager::WithoutQuery(const QString& url)
{
    return url.section('?', 0, 0);
}

std::optional<QMap<QString, QString>> DeepLinkManager::CutUrlToKeyVal(const QString& query)
{
    QMap<QString, QString> pairs;
    // Empty pieces count as pairs with an empty key, so "a=1&&b=2" is accepted, but "a=1&&&b=2"
    // has two of them and is refused as a repeat.
    for (const QString& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QString key = equals < 0 ? pair : pair.left(equals);
        // Text after a second "=" is dropped.
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1).section('=', 0, 0);
        if (pairs.contains(key))
            return std::nullopt;
        pairs.insert(key, value);
    }
    return pairs;
}

void DeepLinkManager::OnDeepLinkActivated(const QString& url)
{
    const std::optional<QString> query = Query(url);
    if (!query) {
        GameEntry::Event->Fire(DeepLinkOpenEvent::Create(url, std::nullopt));
        return;
    }
    const std::optional<QMap<QString, QString>> pairs = CutUrlToKeyVal(*query);
    if (!pairs) {
        Log::Error("A link whose query repeats a key is dropped: " + WithoutQuery(url));
        return;
    }
    GameEntry::Event->Fire(DeepLinkOpenEvent::Create(url, pairs));
    const QString param = pairs->value("param");
    if (param.isEmpty())
        return;
    // Decoding comes after the split, so an encoded "&" or "=" inside the JSON does not cut the
    // parameter apart.
    const QString json = QUrl::fromPercentEncoding(param.toUtf8());
    GameEntry::Log("Deeplink Param:" + json);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (!document.isObject()) {
        Log::Error("A link's parameters cannot be read: " + error.errorString());
        return;
    }
    // A "page" that is missing or not a string also comes out empty here.
    const QString page = document.object().value("page").toString();
    if (page.isEmpty()) {
        GameEntry::LogError("DeepLink Error URL Not Support:" + WithoutQuery(url));
        return;
    }
    GameEntry::Event->Fire(DeepLinkActivatedEvent::Create(url, page, json));
}

void DeepLinkManager::Start()
{
    StartCoroutine(StartListening());
}

Routine DeepLinkManager::StartListening()
{
    // Page handlers subscribe two frames after their start, about 33 ms at 60 frames a second, so
    // those started along with this object are then listening before the launch link is announced.
    co_await Seconds(0.2f);
    try {
        if (!AppLinks::Exists()) {
            Log::Debug("This run takes no links");
            co_return;
        }
        AppLinks& links = AppLinks::Instance();
        m_links = connect(&links, &AppLinks::linkActivated, this,
                          [this](const QString& link) { Guard([&] { OnDeepLinkActivated(link); }); });
        Log::Debug("absoluteURL: " + WithoutQuery(links.LaunchLink()));
        // The flag is static, so a second manager in the same process still connects to new links
        // but does not replay the launch link.
        if (!_inited) {
            if (links.LaunchLink().isEmpty())
                Log::Debug("absoluteURL is null"); // An ordinary start.
            else
                OnDeepLinkActivated(links.LaunchLink());
        }
        _inited = true;
    } catch (const std::exception& error) {
        Log::Error(QString("Links are not taken: ") + error.what());
    }
}

void DeepLinkManager::OnDestroy()
{
    // If listening never began, m_links is empty and disconnecting it does nothing.
    disconnect(m_links);
}
