/*
 * Splits the backend's configuration into single settings, reads them back by key and settles the
 * app's language. InitSysConfigta fetches the list and WriteSysConfig stores it, entry by entry,
 * then has WriteSysLanguage pick a language and load its dictionary into LocalizationDic.
 * GetLocalization answers from that dictionary and, while it is empty, tries to load one from the
 * store, so texts work from an earlier run's configuration too.
 */
#include "UserDataConfigComponent.h"

#include "SystemLanguage.h"
#include "UserDataStore.h"
#include "backend/KorvatoWebAPI.h"

// The configuration and the language. The login and the profile are in UserDataProfile.cpp.

using namespace UserDataStore;

namespace {

const QString AreaProvinceKey = "AreaCity";
const QString ExperienceSportsKey = "ExperienceSports";
const QString SportPurposeKey = "SportPurpose";
const QString DontMovePartsKey = "DontMoveParts";
const QString IosPayKey = "IosPayKey";
const QString LanguageListKey = "language_list";
const QString LocalizationKey = "Localization_";
// Entries stored as plain text. SysText finds just what was stored under the same name, so a new
// getter built on it needs its key here, or it reads as empty.
const QStringList TextKeys = {
    "ReviewMode",
    "h5_WhatIsSmartTraining",
    "h5_HeartRateBeltHelp",
    "h5_ScreencastHelp",
    "h5_BestPosition",
    "h5_BluetoothHelp",
    "h5_GroupDataComparison",
    "h5_GroupData",
    "h5_ZoneCourseActivities",
    "h5_CourseDetailsShareURL",
    "Aphorisms",
    "DisplayOffer",
};

const QString LanguageItemName = "LanguageCode";
const QString ConciseModeKey = "IsConciseMode";
const QString FallbackLanguage = "en-US";

// Takes the first entry with this key, or nullopt when the list has none. Text is passed on as it
// is; for any other type the entry's value is parsed as JSON.
template <typename T>
std::optional<T> GetSysConfigFormWebResponse(const QString& key, const SysConfigList& list)
{
    const auto entry = std::ranges::find(list.data, key, &SysConfig::configKey);
    if (entry == list.data.end())
        return std::nullopt;
    if constexpr (std::same_as<T, QString>)
        return entry->configValue;
    else
        return Json::FromText<T>(entry->configValue.toUtf8());
}

template <typename T>
void WriteSysSetting(const QString& key, const SysConfigList& list)
{
    // A key that the new list lacks is written as nullopt, which clears the value of an earlier
    // configuration instead of leaving it behind.
    SettingSetObject(SettingTpye::SysConfig, key, GetSysConfigFormWebResponse<T>(key, list));
}

template <typename T>
T ReadSysSetting(const QString& key)
{
    return SettingGetObject<T>(SettingTpye::SysConfig, key).value_or(T());
}

} // namespace

void UserDataConfigComponent::InitSysConfigta(Action ok, Action fail)
{
    const auto store = [this, ok](const SysConfigList& list) {
        WriteSysConfig(list);
        CallIfSet(ok);
    };
    KorvatoWebAPI::GetSysConfigList(WhileAlive(store), WhileAlive([fail](const ResponseData&) { CallIfSet(fail); }));
}

void UserDataConfigComponent::WriteSysConfig(const SysConfigList& list)
{
    WriteSysSetting<AreaProvince>(AreaProvinceKey, list);
    WriteSysSetting<ExperienceSports>(ExperienceSportsKey, list);
    WriteSysSetting<SportPurpose>(SportPurposeKey, list);
    WriteSysSetting<DontMoveParts>(DontMovePartsKey, list);
    WriteSysSetting<MyProducts>(IosPayKey, list);
    WriteSysSetting<LanguageList>(LanguageListKey, list);
    // Reads back the list stored just above, so that line must come first. Each language has its
    // own entry: "en-US" is stored under "Localization_en-US".
    for (const LanguageItem& language : GetLanguageList().Language)
        WriteSysSetting<QString>(LocalizationKey + language.abb, list);
    for (const QString& key : TextKeys)
        WriteSysSetting<QString>(key, list);
    // Last, because it looks up the languages and the dictionary that were stored above.
    WriteSysLanguage();
}

QString UserDataConfigComponent::SysText(const QString& name) const
{
    return ReadSysSetting<QString>(name);
}

AreaProvince UserDataConfigComponent::GetSysAreaCitys() const
{
    return ReadSysSetting<AreaProvince>(AreaProvinceKey);
}

ExperienceSports UserDataConfigComponent::GetSysExperienceSports() const
{
    return ReadSysSetting<ExperienceSports>(ExperienceSportsKey);
}

SportPurpose UserDataConfigComponent::GetSysSportPurpose() const
{
    return ReadSysSetting<SportPurpose>(SportPurposeKey);
}

DontMoveParts UserDataConfigComponent::GetSysDontMoveParts() const
{
    return ReadSysSetting<DontMoveParts>(DontMovePartsKey);
}

MyProducts UserDataConfigComponent::GetSysIosPayKey() const
{
    return ReadSysSetting<MyProducts>(IosPayKey);
}

LanguageList UserDataConfigComponent::GetLanguageList() const
{
    return ReadSysSetting<LanguageList>(LanguageListKey);
}

QString UserDataConfigComponent::GetLocalAbbData() const
{
    return SettingGetObject<QString>(SettingTpye::UserInfo, LanguageItemName).value_or(QString());
}

void UserDataConfigComponent::SetLocalAbbData(const QString& abb)
{
    // A code of eight characters or more is replaced by the fallback; "zh-CN", with five, is kept,
    // and so is an empty one.
    SettingSetObject<QString>(SettingTpye::UserInfo, LanguageItemName, abb.size() < 8 ? abb : FallbackLanguage);
}

void UserDataConfigComponent::WriteSysLanguage()
{
    QString code = GetLocalAbbData();
    // The device's language counts only when nothing is stored and the backend offers it. With a
    // Thai device and a list without "th-TH", the choice falls to the list's default.
    if (const QString device = SystemLanguage::GetSystemLanguageAbb(); code.isEmpty() && existLanguage(device))
        code = device;
    if (code.isEmpty()) {
        code = GetDefLanguage().abb;
        Log::Error("GetDefLanguage().abb:" + code);
    }
    if (code.isEmpty())
        code = FallbackLanguage;
    // A code that the list lacks is still stored below, but loads nothing, so a dictionary already
    // in memory stays in use.
    if (existLanguage(code))
        InitLocalization(code);
    SetLocalAbbData(code);
}

LanguageItem UserDataConfigComponent::GetDefLanguage() const
{
    for (const LanguageItem& language : GetLanguageList().Language) {
        Log::Error(QString("name: %1 abb: %2 def:%3")
                       .arg(language.name, language.abb, language.defaultVal ? "True" : "False"));
        // The first language marked as default wins; without one, the result is an empty item,
        // whose empty `abb` callers must expect.
        if (language.defaultVal)
            return language;
    }
    return {};
}

bool UserDataConfigComponent::existLanguage(const QString& lagCode) const
{
    return std::ranges::count(GetLanguageList().Language, lagCode, &LanguageItem::abb) > 0;
}

void UserDataConfigComponent::InitLocalization(const QString& abb)
{
    // The dictionary was stored as text and is read here as a map from key to translation. A
    // missing one leaves the map empty, which makes HasDictionary try again at its next call.
    LocalizationDic = ReadSysSetting<QMap<QString, QString>>(LocalizationKey + abb);
}

namespace {

/// What the start shows before the backend has ever been reached, when there is no dictionary yet: the same words
/// as the backend's dictionaries, in the system's language.
QString BeforeAnyDictionary(const QString& key)
{
    struct Text {
        const char* key;
        const char* english;
        const char* chinese;
    };
    static constexpr Text texts[] = {
        {"Loading...", "Loading...", "加载中…"},
        {"Korvato cannot be reached", "Korvato cannot be reached. Trying again…", "无法连接 Korvato，正在重试…"},
    };
    // True for "zh-CN" and "zh-TW" alike; every other device language gets the English words.
    const bool chinese = SystemLanguage::GetSystemLanguageAbb().startsWith("zh");
    for (const Text& text : texts) {
        if (key == QLatin1String(text.key))
            return QString::fromUtf8(chinese ? text.chinese : text.english);
    }
    return key;
}

} // namespace

bool UserDataConfigComponent::HasDictionary()
{
    // Runs again on each call while the map is empty, so the first text asked for after the
    // configuration arrives already finds its dictionary.
    if (LocalizationDic.isEmpty()) {
        // Layouts made before the scene has chosen its language read the user's, not the backend's default.
        const QString chosen = GetLocalAbbData();
        InitLocalization(existLanguage(chosen) ? chosen : GetDefLanguage().abb);
    }
    return !LocalizationDic.isEmpty();
}

QString UserDataConfigComponent::GetLocalization(const QString& key)
{
    if (!HasDictionary())
        return BeforeAnyDictionary(key);
    return LocalizationDic.value(key, key);
}

bool UserDataConfigComponent::IsConciseMode() const
{
    return Settings().GetBool(ConciseModeKey);
}

void UserDataConfigComponent::SetConciseMode(bool isConcise)
{
    Settings().SetBool(ConciseModeKey, isConcise);
}
