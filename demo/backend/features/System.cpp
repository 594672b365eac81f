#include "Features.h"

namespace {

constexpr qsizetype AnalyticsKept = 10'000;

/// The provinces and their cities, from a table of each region's parts by region code.
QJsonObject ReadRegions()
{
    const QJsonObject parts = ReadJsonFile(":/backend/regions/data.json");
    const QJsonObject provinces = parts["86"].toObject();
    QJsonArray list;
    for (const QString& code : provinces.keys()) {
        QJsonArray cities;
        const QJsonObject divisions = parts[code].toObject();
        for (const QString& division : divisions.keys()) {
            // A municipality has placeholders where a province has cities: its districts are offered instead.
            const QString name = divisions[division].toString();
            const bool isPlaceholder = name == "市辖区" || name == "县" || name.endsWith("直辖县级行政区划");
            for (const QJsonValue city : isPlaceholder ? parts[division].toObject() : Pick(divisions, {division}))
                cities << city;
        }
        list << QJsonObject{{"Province", provinces[code]}, {"Citys", cities}};
    }
    return {{"Provinces", list}};
}

Response GetConfiguration(Call& call)
{
    static const QJsonObject regions = ReadRegions();
    QJsonObject values = call.Presented(call.content.Section("configuration")).toObject();
    values.insert("AreaCity", regions);
    for (const QFileInfo& dictionary : QDir(":/backend/dictionaries").entryInfoList())
        values.insert("Localization_" + dictionary.baseName(), ReadJsonFile(dictionary.filePath()));
    values = Merged(values, call.controls.configuration);

    Rows entries;
    for (const QString& key : values.keys()) {
        const QJsonValue value = values.value(key);
        if (!value.isNull()) {
            entries << QJsonObject{{"configId", entries.size() + 1},
                                   {"configName", key},
                                   {"configKey", key},
                                   {"configValue", value.isString() ? value.toString() : ToJsonText(value)}};
        }
    }
    return call.List(entries);
}

QJsonObject NewestVersion(Call& call)
{
    return Merged(call.content.Section("version").toObject(), call.controls.version);
}

Response GetVersion(Call& call)
{
    call.Require({"mobileSystem"});
    return call.Data(NewestVersion(call));
}

Response ListVersions(Call& call)
{
    return call.List(
        {Merged(Pick(NewestVersion(call), {"versionNo", "updateType", "versionDescription"}), {{"id", 1}})});
}

Response GetFaqEntries(Call& call)
{
    const QJsonObject category = Find(call.content.List("faqTypes"), "typeId", call.Int("fqType"));
    Rows entries;
    int id = 0;
    for (const QJsonObject& entry : call.content.List("faq")) {
        ++id;
        if (entry["fqType"] == category["typeId"])
            entries << Merged({{"fqId", id}, {"sortNo", entries.size() + 1}, {"typeName", category["typeName"]}},
                              entry);
    }
    return call.List(entries);
}

Response SaveFeedback(Call& call)
{
    call.db.Run("INSERT INTO feedback VALUES (?, ?, ?, ?, ?, ?)",
                {call.user, call.Text("detail"), call.Text("linkmanName"), call.Text("phone"),
                 call.Texts("screenshotOssUuids").join(' '), call.Texts("typeUuid").join(' ')});
    SendMessage(call, call.user, call.content.Section("feedbackMessage").toObject());
    return call.Reply({{"msg", Say("Thank you for your feedback.", "感谢您的反馈。")}});
}

/// Takes one JSON record or a list of them.
Response CollectAnalytics(Call& call)
{
    const QJsonDocument batch = QJsonDocument::fromJson(call.request.body);
    if (batch.isNull())
        throw Refusal{"The body is not JSON", 400};
    Rows& kept = call.controls.analytics;
    kept += batch.isArray() ? ToRows(batch.array()) : Rows{batch.object()};
    kept.remove(0, std::max<qsizetype>(0, kept.size() - AnalyticsKept));
    return call.Reply();
}

} // namespace

Routes SystemRoutes()
{
    return {
        {Post, "/vexo-api/version/selectVersion", Open, GetVersion},
        {Get, "/vexo-api/version/list", Token, ListVersions},
        {Get, "/vexo-api/sysConfig/getSysConfigList", Open, GetConfiguration},
        {Get, "/vexo-api/sysConfig/getFaqTypeList", Token, Fixture("faqTypes")},
        {Get, "/vexo-api/sysConfig/getFaqInfoList", Open, GetFaqEntries},
        {Get, "/vexo-api/feedback/getFeedbackTypeList", Token, Fixture("feedbackTypes")},
        {Get, "/vexo-api/feedback/saveFeedbackUserRecord", Token, SaveFeedback},
        {Get, "/vexo-api/mic/data/recordSkipWebPage", Token, Acknowledge()},
        {Post, "/analytics", Open, CollectAnalytics},
    };
}
