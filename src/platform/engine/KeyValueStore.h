#pragma once

#include "Ambient.h"

#include <QJsonObject>

/// Named values in one JSON file that only the user can read. Every change replaces the file atomically, so being
/// killed loses at most the change under way. A file that cannot be read is set aside and reported, and the store
/// starts empty.
class KeyValueStore {
public:
    explicit KeyValueStore(QString path);

    bool HasKey(const QString& key) const { return m_values.contains(key); }
    bool GetBool(const QString& key, bool fallback = false) const { return m_values[key].toBool(fallback); }
    int GetInt(const QString& key, int fallback = 0) const { return m_values[key].toInt(fallback); }
    QString GetString(const QString& key, const QString& fallback = {}) const
    {
        return m_values[key].toString(fallback);
    }

    void SetBool(const QString& key, bool value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void DeleteKey(const QString& key) { Set(key, QJsonValue::Undefined); }

    /// Whether everything is on disk. Changes save themselves; this tries again after one that could not.
    bool Save();

private:
    void Load();
    void Set(const QString& key, const QJsonValue& value);

    const QString m_path;
    QJsonObject m_values;
    bool m_unsaved = false;
};

/// Simple flags and the local leaderboards.
class Preferences : public KeyValueStore, public Ambient<Preferences> {
public:
    using KeyValueStore::KeyValueStore;
};

/// Makes the folder, and any missing above it, for the user alone.
bool MakePrivateFolder(const QString& path);
