/*
 * Scans the sources for literal text keys and checks them against the two dictionaries. KeysIn()
 * pulls the keys out of one file's text with regular expressions, and the first test pins down
 * what it recognises, since the second relies on it for every source file. The third test needs no
 * sources and compares the dictionaries with each other.
 */
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QStringList Languages{"en-US", "zh-CN"};

// Malformed JSON gives an empty object, which the last test reports as such.
QJsonObject Dictionary(const QString& language)
{
    return QJsonDocument::fromJson(ReadFile(SourcePath("demo/backend/dictionaries/" + language + ".json"))).object();
}

/// The literal keys that the code looks up. Adjacent literals are one key, as the compiler sees them.
QStringList KeysIn(QString code)
{
    static const QRegularExpression commentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    // The literals must be followed by a comma or a closing bracket, so a call with a variable, or
    // one that joins a literal to something else, is passed over.
    static const QRegularExpression lookUp(R"(\b(?:GetLocalText|ShowToastPopWidthLocalText|TEXT_KEY|Texts\.local))"
                                           R"re(\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)[,)])re");
    static const QRegularExpression seam(R"re((?<!\\)"\s + "(?!\s*$))re");
    QStringList keys;
    // The code is taken by value because removing the comment lines changes it.
    for (const QRegularExpressionMatch& match : lookUp.globalMatch(code.remove(commentLine)))
        keys << QJsonDocument::fromJson('[' + match.captured(1).remove(seam).toUtf8() + ']').array().at(0).toString();
    return keys;
}

} // namespace

TEST(Dictionaries, TheScanFindsEveryFormOfLookUp)
{
    const QString code = R"(
        GameEntry::GetLocalText("a") + TEXT_KEY("b \"c\""); GetLocalText(variable);
        /// Texts.local("in a comment")
        ShowToastPopWidthLocalText(
            "long "
            "key", 2);
        text: Texts.local("键"))";
    EXPECT_THAT(KeysIn(code), ElementsAre("a", "b \"c\"", "long key", "键"));
}

TEST(Dictionaries, HoldEveryKeyThatTheCodeLooksUp)
{
    // Maps a key to one file that uses it. A later file replaces an earlier one, so the message
    // names the last one found.
    QMap<QString, QString> users;
    for (const char* folder : {"src", "demo"}) {
        QDirIterator files(SourcePath(folder), {"*.h", "*.cpp", "*.qml", "*.js"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            // next() moves on to the file that fileName() then names, so the two must stay in this
            // order.
            for (const QString& key : KeysIn(ReadFile(files.next())))
                users.insert(key, files.fileName());
        }
    }
    for (const QString& language : Languages) {
        const QJsonObject dictionary = Dictionary(language);
        for (const auto [key, file] : users.asKeyValueRange())
            EXPECT_TRUE(dictionary.contains(key))
                << qPrintable(QString("%1.json lacks \"%2\" of %3").arg(language, key, file));
    }
}

TEST(Dictionaries, HaveATextForTheSameKeys)
{
    // Joins the keys of both languages, so a key that only one of them has is reported for the
    // other.
    const QStringList keys = Dictionary("en-US").keys() + Dictionary("zh-CN").keys();
    for (const QString& language : Languages) {
        const QJsonObject dictionary = Dictionary(language);
        ASSERT_FALSE(dictionary.isEmpty()) << qPrintable(language) << " is not valid JSON";
        QStringList missing = keys;
        // An empty text counts as missing, like an absent key.
        missing.removeIf([&](const QString& key) { return !dictionary[key].toString().isEmpty(); });
        EXPECT_THAT(missing, IsEmpty()) << qPrintable(language);
    }
}
