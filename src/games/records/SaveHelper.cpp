/*
 * Keeps each game's list of runs as one JSON text in the preferences, under the key of its record
 * type. Load checks the text's shape before reading it into records, and Save replaces the whole
 * list, so adding a run means loading, appending and saving.
 */
#include "SaveHelper.h"

#include "platform/engine/Json.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"

std::optional<QJsonArray> SaveHelper::ReadArray(const QString& key)
{
    Preferences& store = Preferences::Instance();
    // A key not yet stored counts as an empty list, not as a damaged one, so nothing is set aside.
    if (!store.HasKey(key))
        return QJsonArray();
    const QString text = store.GetString(key);
    const std::optional<QJsonValue> json = Json::Parse(text.toUtf8());
    // One element that is not an object, as in [{}, 3], rejects the whole list; an empty array
    // passes.
    if (json && json->isArray()
        && std::ranges::all_of(json->toArray(), [](const QJsonValue& item) { return item.isObject(); }))
        return json->toArray();

    // Kept for whoever wants to look into it: the next save would otherwise overwrite it. An earlier one set aside
    // stays too.
    QString aside = SetAsideKey(key);
    // The number is added to the plain aside key each time, so the endings run 2, 3, 4 and earlier
    // copies are not overwritten.
    for (int n = 2; store.HasKey(aside); ++n)
        aside = SetAsideKey(key) + QString::number(n);
    // The copy is stored before the original is deleted.
    store.SetString(aside, text);
    store.DeleteKey(key);
    store.Save();
    Log::Warning(QString("The stored list \"%1\" cannot be read; it is kept as \"%2\"").arg(key, aside));
    return std::nullopt;
}

void SaveHelper::Write(const QString& key, const QByteArray& json)
{
    Preferences& store = Preferences::Instance();
    store.SetString(key, QString::fromUtf8(json));
    store.Save();
}

// A list that was set aside comes back empty, just like one never stored.
template <PlayerRecord T>
QList<T> SaveHelper::Load()
{
    QList<T> list;
    if (const std::optional<QJsonArray> array = ReadArray(T::Key))
        Json::Read(*array, list);
    return list;
}

template <PlayerRecord T>
void SaveHelper::Save(const QList<T>& list)
{
    QByteArray json;
    Json::Write(json, list);
    Write(T::Key, json);
}

// The template bodies are in this source file, so a new record type needs a Load and a Save line
// here to link from elsewhere.
template QList<TorchGamePlayer> SaveHelper::Load();
template QList<ReactionFlowGamePlayer> SaveHelper::Load();
template QList<MoleGamePlayer> SaveHelper::Load();
template QList<WallGamePlayer> SaveHelper::Load();
template void SaveHelper::Save(const QList<TorchGamePlayer>&);
template void SaveHelper::Save(const QList<ReactionFlowGamePlayer>&);
template void SaveHelper::Save(const QList<MoleGamePlayer>&);
template void SaveHelper::Save(const QList<WallGamePlayer>&);
