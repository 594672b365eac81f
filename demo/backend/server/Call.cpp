#include "Call.h"

#include <QDateTime>

QString Call::Text(const QString& name) const
{
    Require({name});
    return TextOr(name);
}

int Call::Int(const QString& name) const
{
    bool isNumber = false;
    const int number = Text(name).toInt(&isNumber);
    if (!isNumber)
        throw Refusal{"The field " + name + " is not a whole number", 400};
    return number;
}

QString Call::Time(const QString& name) const
{
    // Read as UTC, where every time of day exists.
    if (!QDateTime::fromString(Text(name) + 'Z', "yyyy-MM-dd HH:mm:sst").isValid())
        throw Refusal{"The field " + name + " is not a date and time", 400};
    return Text(name);
}

QStringList Call::Texts(const QString& name) const
{
    QStringList texts;
    for (const Field& field : request.fields) {
        if (field.name == name)
            texts << QString::fromUtf8(field.value);
    }
    return texts;
}

void Call::Require(const QStringList& names) const
{
    for (const QString& name : names) {
        if (!Has(name))
            throw Refusal{"The field " + name + " is missing", 400};
    }
}

QJsonObject Call::Item(const QString& list, const QString& field) const
{
    const QJsonObject item = content.Item(list, Text(field));
    if (item.isEmpty())
        throw Refusal{Say("This is no longer available.", "该内容已下架。")};
    return item;
}

Response Call::Reply(const QJsonObject& members) const
{
    return Response::Json(Presented(Merged({{"code", 0}, {"msg", Say("Done", "操作成功")}}, members)));
}

Response Call::List(const Rows& rows) const
{
    return Reply({{"data", ToArray(rows)}, {"total", rows.size()}, {"pageNum", 1}, {"totalPage", int(!rows.empty())}});
}

Response Call::Page(const Rows& rows, const std::function<QJsonObject(const QJsonObject&)>& show) const
{
    const qsizetype number = std::max(1, IntOr("pageNum", 1));
    const qsizetype size = std::max(1, IntOr("pageSize", 10));
    QJsonArray page;
    for (const QJsonObject& row : rows.mid((number - 1) * size, size))
        page << show(row);
    return Reply(
        {{"data", page}, {"total", rows.size()}, {"pageNum", number}, {"totalPage", (rows.size() + size - 1) / size}});
}

bool Route::IsNamed(const QString& name) const
{
    if (path.startsWith("/control/"))
        return false;
    const QString bare = path.endsWith('/') ? path.chopped(1) : path;
    return name == "*" || bare == name || bare.endsWith('/' + name);
}
