#include "Content.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

Content::Content(const QString& cataloguePath, const QString& mediaFolder)
{
    for (const QFileInfo& file : QDir(":/backend/content").entryInfoList({"*.json"}))
        m_sections = Merged(m_sections, ReadJsonFile(file.filePath()));
    if (!cataloguePath.isEmpty()) {
        m_sections = Merged(m_sections, ReadJsonFile(cataloguePath));
        // The demo user's earlier training, made with the catalogue.
        const QString history = QFileInfo(cataloguePath).absoluteDir().filePath("history.json");
        if (QFileInfo::exists(history))
            m_sections = Merged(m_sections, ReadJsonFile(history));
        const QDir media = mediaFolder.isEmpty() ? QFileInfo(cataloguePath).absoluteDir() : QDir(mediaFolder);
        m_mediaFolder = media.canonicalPath() + '/';
    }
}

QJsonObject Content::Video(const QString& uuid) const
{
    for (const QJsonObject& course : List("courses")) {
        if (const QJsonObject video = Find(ToRows(course["videos"]), "uuid", uuid); !video.isEmpty())
            return Merged(video, {{"courseUuid", course["uuid"]}});
    }
    return {};
}

QString Content::MediaPath(const QString& relative) const
{
    const QFileInfo file(m_mediaFolder + relative);
    const bool isInside = !m_mediaFolder.isEmpty() && file.canonicalFilePath().startsWith(m_mediaFolder);
    return isInside && file.isFile() ? file.canonicalFilePath() : QString();
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Error("Cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

QJsonObject ReadJsonFile(const QString& path)
{
    const std::optional<QJsonValue> json = Json::Parse(ReadWholeFile(path));
    if (!json || !json->isObject())
        throw Error(path + " does not hold a JSON object");
    return json->toObject();
}

QJsonObject Say(const QString& english, const QString& chinese)
{
    return {{"en", english}, {"zh", chinese}};
}

QJsonValue Present(const QJsonValue& content, bool chinese, const QString& origin)
{
    const auto presentAll = [&](auto container) -> QJsonValue {
        for (QJsonValueRef element : container)
            element = Present(element, chinese, origin);
        return container;
    };
    if (content.isArray())
        return presentAll(content.toArray());
    if (content.isObject()) {
        const QJsonObject object = content.toObject();
        return object.contains("en") && object.contains("zh") ? object[chinese ? "zh" : "en"] : presentAll(object);
    }
    return content.toString().startsWith("@/") ? origin + content.toString().mid(1) : content;
}
