/*
 * Gathers stateless checks of hash, network and scenes with a string joiner that works in one
 * static buffer shared by its calls.
 */
#include "MiscUtils.h"

#include "platform/devices/SystemServices.h"
#include "platform/engine/SceneManager.h"

#include <QCryptographicHash>

QString MiscUtils::MD5Encrypt32Small(const QString& content)
{
    const QString digits = QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Md5).toHex();
    if (digits.size() < 32)
        Log::Error("32位 加密错误！！长度不对");
    return digits;
}

QString MiscUtils::LinkText(const QStringList& parts)
{
    // Drops the text of the previous call, which the shared buffer still holds.
    stringBuilder.resize(0);
    for (const QString& part : parts)
        stringBuilder += part;
    return QString(stringBuilder.constData(), stringBuilder.size()); // A copy, so that the builder keeps its buffer.
}

bool MiscUtils::PingIsHaveNet()
{
    return Devices::Get<SystemServices>().Reachability() != NetworkReachability::NotReachable;
}

bool MiscUtils::SceneActive()
{
    static const QStringList games{"Mole", "Torch", "ReactionFlow", "WallComing"};
    const QStringList scenes = SceneManager::Instance().LoadedScenes();
    // With no scene loaded the index is -1, for which value() gives an empty string, so the result
    // is false.
    SceneName = scenes.value(scenes.size() - 1);
    return games.contains(SceneName);
}
