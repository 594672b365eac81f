#pragma once

#include <QHash>
#include <QString>

/// The folder of the inference runtime and the models: $KORVATO_DETECTOR_DIR, or the one that the build filled.
QString DetectorDirectory();

/// Makes model files available to a graph under the names that its configuration uses. They are plain files here, so
/// they are read where they lie and the cache holds only their paths.
class AssetManager {
public:
    void PrepareAsset(const QString& name, const QString& uniqueKey, bool overwrite);
    void ClearAllCacheFiles() { m_paths.clear(); }

    /// Throws when nothing was prepared under the key.
    QString PathOf(const QString& uniqueKey) const;

private:
    QHash<QString, QString> m_paths;
};
