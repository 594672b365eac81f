/*
 * Passes reads and writes on to the engine's settings store and announces each write or removal by
 * a signal. The component holds no values itself.
 */
#include "SettingComponent.h"

#include "platform/engine/Engine.h"

namespace {

// Asked for at each call, so no reference to the store is kept.
KeyValueStore& Store()
{
    return Engine::Instance().Settings();
}

} // namespace

bool SettingComponent::HasSetting(const QString& key) const
{
    return Store().HasKey(key);
}

void SettingComponent::RemoveSetting(const QString& key)
{
    Store().DeleteKey(key);
    // Sent whether or not the key existed.
    emit settingChanged(key);
}

bool SettingComponent::GetBool(const QString& key, bool fallback) const
{
    return Store().GetBool(key, fallback);
}

int SettingComponent::GetInt(const QString& key, int fallback) const
{
    return Store().GetInt(key, fallback);
}

QString SettingComponent::GetString(const QString& key, const QString& fallback) const
{
    return Store().GetString(key, fallback);
}

void SettingComponent::SetBool(const QString& key, bool value)
{
    // The store is written before the signal, so a listener that reads the key gets the new value.
    Store().SetBool(key, value);
    emit settingChanged(key);
}

void SettingComponent::SetInt(const QString& key, int value)
{
    Store().SetInt(key, value);
    emit settingChanged(key);
}

// SetObject ends here too, so a record is announced like any other string.
void SettingComponent::SetString(const QString& key, const QString& value)
{
    Store().SetString(key, value);
    emit settingChanged(key);
}

bool SettingComponent::Save()
{
    return Store().Save();
}
