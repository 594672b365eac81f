#pragma once

#include "Framework.h"
#include "platform/engine/Json.h"

/// The settings store. What is written here outlives the scene and the run.
class SettingComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    bool HasSetting(const QString& key) const;
    void RemoveSetting(const QString& key);

    bool GetBool(const QString& key, bool fallback = false) const;
    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    void SetBool(const QString& key, bool value);
    void SetInt(const QString& key, int value);
    void SetString(const QString& key, const QString& value);

    /// A record, stored as its JSON text; none when it is missing or unreadable.
    template <typename T>
    std::optional<T> GetObject(const QString& key) const
    {
        return Json::FromText<T>(GetString(key).toUtf8());
    }

    void SetObject(const QString& key, const auto& record) { SetString(key, QString::fromUtf8(Json::ToText(record))); }

    /// Whether everything is on disk. Every write saves itself.
    bool Save();

signals:
    /// A value was written or removed through this component.
    void settingChanged(const QString& key);
};
