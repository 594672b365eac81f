/*
 * Keeps the path of each model under its key. Nothing is opened here, so a missing file shows only
 * when the model is read.
 */
#include "AssetManager.h"

#include "platform/engine/Log.h"

QString DetectorDirectory()
{
    return qEnvironmentVariable("KORVATO_DETECTOR_DIR", KORVATO_DETECTOR_DIR);
}

void AssetManager::PrepareAsset(const QString& name, const QString& uniqueKey, bool overwrite)
{
    // Without overwrite, the first path under a key stays.
    if (overwrite || !m_paths.contains(uniqueKey))
        m_paths.insert(uniqueKey, DetectorDirectory() + '/' + name);
}

QString AssetManager::PathOf(const QString& uniqueKey) const
{
    if (!m_paths.contains(uniqueKey))
        throw Error(QString("The model %1 was not prepared").arg(uniqueKey));
    return m_paths.value(uniqueKey);
}
