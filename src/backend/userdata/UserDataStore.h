#pragma once

#include "platform/framework/SettingComponent.h"

/// The user-data service's entries in the settings store. A key is its category's name followed by the item's.
namespace UserDataStore {

enum class SettingTpye { SysConfig, UserInfo };

/// The scene's store, which is needed even before the registry is filled: layouts look their texts up as they load.
inline SettingComponent& Settings()
{
    auto* const settings = qobject_cast<SettingComponent*>(FrameworkComponent::Find("SettingComponent"));
    if (!settings)
        throw Error("The scene has no settings store.");
    return *settings;
}

inline QString KeyOf(SettingTpye type, const QString& name)
{
    return (type == SettingTpye::SysConfig ? "SysConfig" : "UserInfo") + name;
}

template <typename T>
std::optional<T> SettingGetObject(SettingTpye type, const QString& name)
{
    const QString key = KeyOf(type, name);
    if constexpr (std::same_as<T, QString>)
        return Settings().HasSetting(key) ? std::optional(Settings().GetString(key)) : std::nullopt;
    else
        return Settings().GetObject<T>(key);
}

/// Storing none removes the entry.
template <typename T>
void SettingSetObject(SettingTpye type, const QString& name, const std::optional<T>& data)
{
    const QString key = KeyOf(type, name);
    if (!data)
        Settings().RemoveSetting(key);
    else if constexpr (std::same_as<T, QString>)
        Settings().SetString(key, *data);
    else
        Settings().SetObject(key, *data);
}

} // namespace UserDataStore
