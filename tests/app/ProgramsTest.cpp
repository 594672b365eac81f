/*
 * Starts the built programs as separate processes and judges them by exit code, output and error
 * text, as a shell would. Launch does the running, and scripts reach the demo program through its
 * standard input. The last test runs inside a stepped app instead and goes through the layout
 * table.
 */
#include "app/Layouts.h"
#include "tests/support/SteppedApp.h"

#include <QProcess>

namespace {

struct Outcome {
    int exitCode;
    QString output;
    QString errors;
};

// Waits up to two minutes for the program. A timeout or a crash fails the test, but an outcome is
// still returned, so the caller's own checks run as well.
Outcome Launch(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "none"); // Whatever needs a display dies.
    process.setProcessEnvironment(environment);
    process.start(ExecutablePath(program), arguments);
    process.write(input);
    // A program that reads its script from standard input sees the end only when this side is
    // closed; otherwise it would wait for more.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    EXPECT_TRUE(Launch("korvato", {"--help"}).output.contains("--config"));
    EXPECT_TRUE(Launch("korvato", {"--version"}).output.startsWith("korvato 1."));
    EXPECT_NE(Launch("korvato", {"--no-such-option"}).exitCode, 0);
}

TEST(CommandLine, ABadSettingsFileIsNamedWithItsKey)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.json");
    // Starts from the app's own settings file and alters one key, so that only this key can be at
    // fault. Inserting an undefined value into a QJsonObject removes the key.
    const auto changed = [](const char* key, const QJsonValue& value) {
        QJsonObject settings = QJsonDocument::fromJson(ReadFile(SourcePath("config/korvato.json"))).object();
        settings.insert(key, value);
        return QJsonDocument(settings).toJson();
    };
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {std::nullopt, "No such file"},
        {"{\n\"ZmkUrl\": nonsense}", "line 2, after the key \"ZmkUrl\""},
        {"[]", "must be an object"},
        {changed("ZmkUrl", QJsonValue::Undefined), "\"ZmkUrl\" must be present"},
        {changed("ZmkUrl", 7), "\"ZmkUrl\" must be a text"},
        {changed("ZmkURL", ""), "\"ZmkURL\" is unknown"},
    };
    for (const auto& [content, expected] : cases) {
        if (content)
            WriteFile(path, *content);
        const Outcome outcome = Launch("korvato", {"--config", path});
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.errors.contains(path) && outcome.errors.contains(expected)) << qPrintable(outcome.errors);
    }
}

TEST(Scripts, PrintWhatTheySeeAndSavePictures)
{
    const QTemporaryDir folder;
    // The blank line and the remark must be skipped. The last command has no line end, and its
    // file name contains a space, so the name runs to the end of the line.
    const QByteArray script = "text pageTitle\n\n# a remark\ndrag ContentSamples 0 -200\nnames\ntap Turn\nshot "
                            + folder.filePath("a picture.png").toUtf8();
    const Outcome outcome = Launch("korvato-demo", {"--gallery", "--script", "-"}, script);
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.errors);
    const QStringList lines = outcome.output.split('\n');
    // The first line answers the text command; the names follow it.
    EXPECT_EQ(lines.first(), "Korvato gallery");
    EXPECT_TRUE(lines.contains("Gallery") && lines.contains("ButtonsTab") && !lines.contains("Counter"));
    // A picture that cannot be read has the size 0 by 0, so this also proves that the file was
    // written.
    EXPECT_EQ(QImage(folder.filePath("a picture.png")).size(), QSize(960, 540));
}

// Each pair holds a script and a part of the error that it must cause.
class FailingScript : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(FailingScript, EndsAtItsFirstFailureAndKeepsAPicture)
{
    const QTemporaryDir folder;
    const QString picture = folder.filePath("failed.png");
    // The names command added to each script would print something, so empty output proves that
    // the run stopped at the failing command.
    const Outcome outcome = Launch("korvato-demo", {"--gallery", "--script", "-", "--failure-shot", picture},
                                   QByteArray(GetParam().first) + "\nnames\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains(GetParam().second)) << qPrintable(outcome.errors);
    EXPECT_EQ(outcome.output, "");
    EXPECT_FALSE(QImage(picture).isNull());
}

// Errors begin with the script's name and line: "-" is standard input, so "-:2:" points at the
// second command, after the first has succeeded.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FailingScript,
    testing::Values(std::pair("dance", "-:1: dance: unknown command"), std::pair("sleep soon", "\"soon\" is no number"),
                    std::pair("wait Counter 0.1", "it is not showing"),
                    std::pair("tap ButtonsTab\ntap DisabledButton", "-:2: tap DisabledButton: it is disabled"),
                    std::pair("popup GalleryDialog\ntap Turn", "it is covered by GalleryDialog"),
                    std::pair("camera pose cartwheel", "not \"pose cartwheel\"")));

TEST(Scripts, SteerWhatTheCameraShows)
{
    const QByteArray script = "camera pose t-pose\ncamera absent\ncamera none\ncamera still\ncamera mirror\n";
    const Outcome outcome = Launch("korvato-demo", {"--gallery", "--camera", "pose star", "--script", "-"}, script);
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.errors);
    // The script itself is valid here, so the failure can come only from the camera option.
    EXPECT_NE(Launch("korvato-demo", {"--gallery", "--camera", "wobble", "--script", "-"}, "names\n").exitCode, 0);
}

using Packaging = SteppedApp;

TEST_F(Packaging, EveryRowOfTheLayoutTableHasAWorkingFile)
{
    // Rows of the kind File need only exist; the others must yield a layout. New rows in the table
    // are covered without a change here.
    for (const Asset& asset : Layouts()) {
        if (asset.kind == AssetKind::File)
            EXPECT_TRUE(QFile::exists(Assets::Instance().Path(asset.kind, asset.name))) << qPrintable(asset.name);
        else
            EXPECT_NE(Assets::Instance().Layout(asset.kind, asset.name), nullptr) << qPrintable(asset.name);
    }
}

} // namespace
