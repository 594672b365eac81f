/*
 * Stores uploads and serves files, pictures and small web pages by name. An upload is written
 * under a fresh uuid and then entered in the uploads table, which GetUpload asks before it forms a
 * path. Media names go through the content's MediaPath, while art and page names are taken apart
 * by patterns. Pages are filled in from one template and the content's "pages" section.
 */
#include "Features.h"
#include "Pictures.h"
#include "platform/engine/Log.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace {

QString UploadPath(Call& call, const QString& storedName)
{
    return call.options.dataFolder + "/uploads/" + storedName;
}

/// The stored name is the server's own: nothing of the sender's file name enters a path.
Handler Upload(const QString& suffix)
{
    return [suffix](Call& call) {
        const auto sent = std::ranges::find(call.request.fields, "file", &Field::name);
        // A plain form value named file has no file name and is refused like a missing one.
        if (sent == call.request.fields.end() || sent->fileName.isEmpty())
            throw Refusal{"The field file holds no file", 400};

        const QString uuid = NewUuid();
        const QString storedName = uuid + suffix;
        // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves
        // nothing under the stored name. The table row follows the commit, so it does not name a
        // file that was not stored.
        QSaveFile file(UploadPath(call, storedName));
        if (!file.open(QFile::WriteOnly) || file.write(sent->value) < 0 || !file.commit())
            throw Error("Cannot store an upload: " + file.errorString());
        call.db.Run("INSERT INTO uploads VALUES (?, ?, ?)", {uuid, sent->fileName, storedName});
        return call.Reply({{"fileUuId", uuid},
                           {"fileName", sent->fileName},
                           {"url", "/files/" + storedName},
                           {"absUrl", "@/files/" + storedName}});
    };
}

Response GetUpload(Call& call)
{
    const bool isKnown = call.db.Value("SELECT 1 FROM uploads WHERE storedName = ?", {call.argument}).toBool();
    return Response::File(isKnown ? UploadPath(call, call.argument) : QString(), call.request.headers.value("range"));
}

Response GetMedia(Call& call)
{
    return Response::File(call.content.MediaPath(call.argument), call.request.headers.value("range"));
}

/// ICON-RRGGBB.png, an icon on a tile of that colour, or NAME.png, the drawing content/art-NAME.svg.
Response GetArt(Call& call)
{
    static const QRegularExpression form(R"(^([a-z0-9-]+)-([0-9A-F]{6})\.png$)");
    static const QRegularExpression drawing(R"(^([a-z0-9-]+)\.png$)");
    const QRegularExpressionMatch name = form.match(call.argument);
    const QRegularExpressionMatch drawn = drawing.match(call.argument);
    // The tile is tried first: "run-123456.png" fits both patterns and becomes the icon run on
    // #123456. Letters in a colour must be capitals, so "run-ff8800.png" is taken as a drawing.
    const QByteArray png = name.hasMatch()  ? Pictures::Tile(name.captured(1), QColor('#' + name.captured(2)))
                         : drawn.hasMatch() ? Pictures::Drawing(":/backend/content/art-" + drawn.captured(1) + ".svg")
                                            : QByteArray();
    if (png.isEmpty())
        throw Refusal{"No such picture", 404};
    return {200, "image/png", png};
}

/// NAME.html or NAME_LANGUAGE.html. English stands in for a language that the page lacks.
Response GetPage(Call& call)
{
    static const QRegularExpression form(R"(^([a-z-]+)(_[\w-]*)?\.html$)");
    const QRegularExpressionMatch name = form.match(call.argument);
    // "help_zh-CN.html" gives help and _zh-CN, which switches to Chinese; a name without a
    // language part keeps the call's own setting. The choice must be made before the page is
    // presented and the language mark filled in.
    if (name.hasCaptured(2))
        call.chinese = name.captured(2).startsWith("_zh");
    const QJsonValue page = call.Presented(call.content.Section("pages")[name.captured(1)]);
    if (!page.isObject())
        throw Refusal{"No such page", 404};

    QString cards;
    for (const QJsonObject& card : ToRows(page["cards"]))
        cards += QString("<li><h2>%1</h2><p>%2</p></li>").arg(card["heading"].toString(), card["text"].toString());
    QString buttons;
    for (const QJsonObject& button : ToRows(page["buttons"])) {
        buttons += QString(R"(<a id="%1" href="%2">%3</a>)")
                       .arg(button["id"].toString(), button["href"].toString(), button["text"].toString());
    }
    QString html = ReadWholeFile(":/backend/content/page.html");
    html.replace("{{language}}", call.chinese ? "zh-CN" : "en")
        .replace("{{cards}}", cards)
        .replace("{{buttons}}", buttons);
    // A part that the page lacks becomes an empty string, so its mark does not show in the result.
    for (const QString part : {"title", "lead", "picture"})
        html.replace("{{" + part + "}}", page[part].toString());
    return {200, "text/html; charset=utf-8", html.toUtf8()};
}

} // namespace

Routes FileRoutes()
{
    return {
        {Post, "/vexo-backstage/homepage/upload/dfs/1", Open, Upload(".png")},
        {Post, "/vexo-api/upload/uploadFile/zmkExam", Token, Upload(".mp4")},
        {Get, "/files/", Open, GetUpload},
        {Get, "/media/", Open, GetMedia},
        {Get, "/art/", Open, GetArt},
        {Get, "/pages/", Open, GetPage},
    };
}
